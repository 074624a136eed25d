#!/usr/bin/python3
"""Finds the game's clips in a recording of its mixed output and lines them up with the trace.

usage: mix-match.py MIXED.wav TRACE.jsonl [ASSETS_AUDIO_FOLDER]

For each clip of assets/audio it slides the clip (at the pitches the game may give it) along the
recording and reports where it sounds (normalised cross-correlation above a threshold); then it
lists the traced events that should be heard with the best match of their clip within 100 ms of
them. The recording starts when the sound device opens, close to the trace's clock: the offset
is the one under which the traced sounds match best. A match of 0.5 or more counts as heard (a
clip alone scores 1; the music and the other sounds under it lower that). Needs numpy (Debian's
python3-numpy).
"""
import json
import sys
from pathlib import Path

import numpy as np


def read_wav(path):
    """16-bit PCM, plain or in the extensible format that OpenAL Soft's wave writer uses."""
    data = Path(path).read_bytes()
    assert data[:4] == b"RIFF" and data[8:12] == b"WAVE", f"{path}: not a WAV file"
    at, channels, rate, samples = 12, None, None, None
    while at + 8 <= len(data):
        kind, size = data[at: at + 4], int.from_bytes(data[at + 4: at + 8], "little")
        body = data[at + 8: at + 8 + size]
        if kind == b"fmt ":
            channels, rate = int.from_bytes(body[2:4], "little"), int.from_bytes(body[4:8], "little")
            assert int.from_bytes(body[14:16], "little") == 16, f"{path}: 16-bit samples expected"
        elif kind == b"data":
            samples = np.frombuffer(body[: len(body) // 2 * 2], dtype="<i2").astype(np.float64)
        at += 8 + size + (size & 1)
    assert channels and samples is not None, f"{path}: no format or no samples"
    if channels > 1:
        samples = samples[: len(samples) // channels * channels].reshape(-1, channels).mean(axis=1)
    return rate, samples


def resample(signal, factor):
    """The signal played `factor` times faster (linear interpolation, as a mixer's resampler)."""
    positions = np.arange(0, len(signal) - 1, factor)
    return np.interp(positions, np.arange(len(signal)), signal)


def normalised_correlation(recording, clip):
    size = 1 << int(np.ceil(np.log2(len(recording) + len(clip))))
    spectrum = np.fft.rfft(recording, size) * np.conj(np.fft.rfft(clip, size))
    raw = np.fft.irfft(spectrum, size)[: len(recording) - len(clip) + 1]
    energy = np.concatenate([[0.0], np.cumsum(recording**2)])
    local = energy[len(clip):] - energy[: len(recording) - len(clip) + 1]
    return raw / (np.linalg.norm(clip) * np.sqrt(np.maximum(local, 1e-9)))


def onsets(score, rate, hold, threshold):
    found = []
    order = np.argsort(score)[::-1]
    taken = np.zeros(len(score), dtype=bool)
    for index in order:
        if score[index] < threshold:
            break
        if taken[index]:
            continue
        found.append((index / rate, float(score[index])))
        taken[max(0, index - hold): index + hold] = True
    return sorted(found)


def main():
    mixed, trace = Path(sys.argv[1]), Path(sys.argv[2])
    folder = Path(sys.argv[3]) if len(sys.argv) > 3 else Path(__file__).resolve().parent.parent / "assets/audio"
    rate, recording = read_wav(mixed)
    print(f"recording: {len(recording) / rate:.2f} s at {rate} Hz, peak {np.abs(recording).max():.0f}")
    # What the game's players may do to a clip's pitch (the cup and the coins vary by up to 8 %).
    # A fine grid: over the 150 ms matched, a pitch off by a quarter percent drifts by under a
    # cycle even at the coin's 2 kHz.
    pitches = np.arange(0.92, 1.0801, 0.005)
    found, scores = {}, {}
    for clip_path in sorted(folder.glob("*.wav")):
        clip_rate, clip = read_wav(clip_path)
        assert clip_rate == rate, f"{clip_path}: {clip_rate} Hz, the recording is {rate} Hz"
        # The loops (the music, the ambient bed) are played at pitch 1 and matched on their first
        # two seconds; the effects on their first 150 ms at every pitch of the grid.
        loop = len(clip) > 4 * rate
        clip = clip[: 2 * rate] if loop else clip[: int(0.15 * rate)]
        best = None
        for pitch in [1.0] if loop else pitches:
            score = normalised_correlation(recording, resample(clip, pitch))
            best = score if best is None else np.maximum(best[: len(score)], score[: len(best)])
        scores[clip_path.stem] = best
        found[clip_path.stem] = onsets(best, rate, hold=max(len(clip) // 2, rate // 20), threshold=0.75)
        hits = ", ".join(f"{t:.2f}s ({s:.2f})" for t, s in found[clip_path.stem][:12])
        print(f"{clip_path.name:12} {len(found[clip_path.stem]):3} matches: {hits}")

    events = [json.loads(line) for line in trace.read_text().splitlines() if line.startswith("{")]
    expected = []  # (trace time, clip, what)
    for e in events:
        name = e["event"]
        if name == "ScoreAdded" and e["Score"] > 0:
            expected.append((e["t"], "cup", "ball in the cup"))
        elif name == "LevelSummaryStarted":
            expected.append((e["t"], "win", "summary of a won level"))
        elif name == "LevelFailed":
            expected.append((e["t"], "fail", "level lost"))
        elif name == "CurrencyChanged":
            expected.append((e["t"], "coin", "coins paid"))
        elif name == "HapticPlayed" and e["HapticType"] == "Selection":
            expected.append((e["t"], "click", "button pressed"))
    def match(clip, at):
        score = scores.get(clip)
        if score is None:
            return 0.0, at
        lo, hi = max(0, int((at - 0.1) * rate)), min(len(score), int((at + 0.1) * rate) + 1)
        if lo >= hi:
            return 0.0, at
        best = lo + int(np.argmax(score[lo:hi]))
        return float(score[best]), best / rate

    offset = max(np.arange(-0.3, 0.5, 0.005), key=lambda o: sum(match(c, t + o)[0] for t, c, _ in expected))
    print(f"\nrecording time = trace time {offset:+.3f} s")
    heard = 0
    for t, clip, what in expected:
        score, at = match(clip, t + offset)
        heard += score >= 0.5
        state = "heard" if score >= 0.5 else "NOT HEARD"
        print(f"t={t:7.3f}  {clip:6} {what:24} {state} at {at:.3f} s ({(at - t - offset) * 1000:+.0f} ms), match {score:.2f}")
    # The loops: how well their opening matches at the start of the run, and where it best
    # matches anywhere (a repetition heard without the other loop over it).
    for clip in ("music", "ambient"):
        score = scores[clip]
        print(f"{clip}: match {score[: 3 * rate].max():.2f} at the start ({np.argmax(score[: 3 * rate]) / rate:.2f} s), "
              f"best {score.max():.2f} at {np.argmax(score) / rate:.2f} s")
    print(f"\n{heard} of {len(expected)} traced sounds heard")
    return 0 if heard == len(expected) else 1


if __name__ == "__main__":
    sys.exit(main())
