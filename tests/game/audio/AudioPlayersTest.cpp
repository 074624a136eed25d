// The game's sounds: the players that answer game events, the ambient loop, the music and the
// named effects, under the sound and music switches and the mute of a full-screen ad. The sound
// card is one that records what it was told, so gains (a muted voice is at 0) and pitches show.
#include "engine/audio/AudioTypes.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/audio/AudioTypes.h"
#include "game/audio/AmbientSound.h"
#include "game/audio/CollectibleUnlockedAudio.h"
#include "game/audio/CollectionElementFeaturedAudio.h"
#include "game/audio/CurrencyChangedAudio.h"
#include "game/audio/LevelCompletedAudio.h"
#include "game/audio/LevelFailedAudio.h"
#include "game/audio/LevelSummaryStartedAudio.h"
#include "game/audio/Music.h"
#include "game/audio/RewardPanelRequestedAudio.h"
#include "game/audio/SFX.h"
#include "game/audio/ScoreAddedAudio.h"
#include "game/events/Events.h"
#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using audio_test::RecordingOutput;
using audio_test::Tone;

// Sets off the game's sounds by events, switches and direct calls, and reads the outcome from an
// output that only records. The fixture places the saved settings in a temporary folder and opens
// the audio device on the recorder; a test then adds components to the active scene, acts, and
// checks channels, gains, pitches and mutes. Preferences and the audio device are shared by the
// whole process, so the fixture lets go of both after each test. The folder has a base class of
// its own, listed first, so that it is made before the runtime and removed after it.
struct SoundsStore {
    testing_support::TempFolder store;
};

class GameSounds : public SoundsStore, public testing_support::RuntimeFixture {
protected:
    // The store is set before a test adds a component, so a player that reads its switch on
    // creation reads it from this test's folder.
    GameSounds() {
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(store.Path()));
        auto output = std::make_unique<RecordingOutput>(engine::AudioDevice::kMaxVoices);
        // Taken before the move below empties `output`. The device owns the recorder from then on,
        // so `card` must not be used after Close.
        card = output.get();
        engine::AudioDevice::Open(std::move(output));
    }
    // Runs before the base classes are destroyed, so the runtime and the folder still exist while
    // the device closes and the store is let go.
    ~GameSounds() override {
        engine::AudioDevice::Close();
        Prefs::UseStore(nullptr);
    }

public:
    // Public, like the helpers below, because the functions in PlayerCase call it from outside the
    // class. A null clip gives a list with one empty slot, not an empty list.
    template <class T>
    T& AddPlayer(std::shared_ptr<const engine::AudioClip> clip) {
        T& player = *ActiveScene().CreateGameObject(std::string(T::StaticType().Name()))->template AddComponent<T>();
        player.audioClips = {std::move(clip)};
        return player;
    }
    engine::AudioSource& AddSource(const std::string& name, std::shared_ptr<const engine::AudioClip> clip = nullptr) {
        engine::AudioSource& source = *ActiveScene().CreateGameObject(name)->AddComponent<engine::AudioSource>();
        // Keeps a source from starting by itself, so that a voice counted later comes from what
        // the test did.
        source.SetPlayOnAwake(false);
        if (clip) source.SetClip(std::move(clip));
        return source;
    }
    // How many channels were started with `clip` (the card ends nothing on its own: ended sounds
    // still count until they are forgotten).
    int Sounding(const std::shared_ptr<const engine::AudioClip>& clip) const {
        int count = 0;
        // Clips are compared by pointer: two tones of the same length still count apart. Each
        // match adds 1.
        for (const auto& channel : card->channels) count += channel.sounding && channel.clip == clip;
        return count;
    }
    // Goes through the saved setting and touches no component, so a test also covers how the
    // components learn of the change.
    static void SetSound(bool on) { GameSettings::Default().Get<AudioSettingSavable>()->SetValue(on); }
    static void SetMusic(bool on) { GameSettings::Default().Get<MusicSettingSavable>()->SetValue(on); }

protected:
    RecordingOutput* card = nullptr;
};

struct PlayerCase {
    const char* name;
    // Returns the common base, so that one signature fits players of different types.
    std::function<Audio&(GameSounds&, std::shared_ptr<const engine::AudioClip>)> add;
    std::function<void()> plays;   // raises what the player answers
    std::function<void()> silent;  // raises something close to it that it must not answer (or nothing)
};

// GoogleTest finds this by argument type and prints the name when a case fails, instead of the
// struct's raw bytes.
void PrintTo(const PlayerCase& c, std::ostream* os) { *os << c.name; }
class EventPlayers : public GameSounds, public testing::WithParamInterface<PlayerCase> {};

// The event that must stay silent is raised first, while the count is still 0, so a wrong answer
// to it cannot be taken for the right one.
TEST_P(EventPlayers, PlayOnTheirEventOnlyAndOverlapEachPlay) {
    const auto clip = Tone(0.5);
    GetParam().add(*this, clip);
    GetParam().silent();
    EXPECT_EQ(Sounding(clip), 0);
    GetParam().plays();
    EXPECT_EQ(Sounding(clip), 1);
    GetParam().plays();
    EXPECT_EQ(Sounding(clip), 2) << "a second play is mixed over the first, not cut";
}

// For players whose case has no similar event to tell apart; the check for 0 then only shows that
// adding the player starts no sound.
void Nothing() {}

INSTANTIATE_TEST_SUITE_P(
    Sounds, EventPlayers,
    testing::Values(
        PlayerCase{"CollectibleUnlocked",
                   [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<CollectibleUnlockedAudio>(clip); },
                   [] { CollectibleUnlocked{nullptr}.Invoke(); }, Nothing},
        PlayerCase{"CollectionElementFeatured",
                   [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<CollectionElementFeaturedAudio>(clip); },
                   [] { CollectionElementFeatured{nullptr}.Invoke(); }, Nothing},
        PlayerCase{"CurrencyUpAndDown",
                   [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<CurrencyChangedAudio>(clip); },
                   [] {
                       auto coins = GameState::Default().Get<CurrencySavable>();
                       // From a balance of 0 the first call goes up to 30 and the second down to
                       // 20, so the two plays of the test cover a gain and a loss. The silent call
                       // changes another saved value.
                       coins->SetValue(coins->Value() == 0 ? 30 : coins->Value() - 10);
                   },
                   [] { GameState::Default().Get<LevelIndexSavable>()->SetValue(4); }},
        PlayerCase{"LevelCompletedOnTheStepThatCompletes",
                   [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<LevelCompletedAudio>(clip); },
                   [] { LevelProgressAdded{10, 50, 50}.Invoke(); },
                   [] {
                       // A step of 10 that ends at 40 is still short of 50.
                       LevelProgressAdded{10, 40, 50}.Invoke();
                       // A step of 10 that ends at 60 began at 50, so the level was complete
                       // before it and the sound must not come again.
                       LevelProgressAdded{10, 60, 50}.Invoke();
                   }},
        PlayerCase{"LevelSummaryStarted",
                   [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<LevelSummaryStartedAudio>(clip); },
                   [] { LevelSummaryStarted{}.Invoke(); }, [] { LevelSummaryFinished{}.Invoke(); }},
        PlayerCase{"RewardPanelRequested",
                   [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<RewardPanelRequestedAudio>(clip); },
                   [] { RewardPanelRequested{}.Invoke(); }, Nothing},
        PlayerCase{"LevelFailed", [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<LevelFailedAudio>(clip); },
                   [] { LevelFailed{}.Invoke(); }, [] { LevelWin{}.Invoke(); }},
        PlayerCase{"BallInTheCup", [](GameSounds& t, auto clip) -> Audio& { return t.AddPlayer<ScoreAddedAudio>(clip); },
                   [] { ScoreAdded{1, 1, glm::vec3(0)}.Invoke(); }, Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays the same event 200 times and judges the random choices by their extremes and their share,
// not by single values.
TEST_F(GameSounds, APlayPicksAClipOfTheListAtAPitchWithinTheSpread) {
    auto& player = AddPlayer<LevelSummaryStartedAudio>(nullptr);
    const auto first = Tone(0.1, "first"), second = Tone(0.1, "second");
    player.audioClips = {first, second};
    player.pitchVariation = 0.1f;
    player.volume = 0.5f;
    // Both start outside the allowed 0.9 to 1.1 on the far side, so the first play replaces them.
    float lowest = 2, highest = 0;
    int firsts = 0;
    for (int i = 0; i < 200; ++i) {
        // The recorder never ends a channel itself. Left sounding, earlier plays would be counted
        // again in `firsts` on every later round.
        for (auto& channel : card->channels) channel.sounding = false;  // the last play has ended
        LevelSummaryStarted{}.Invoke();
        for (const auto& channel : card->channels) {
            if (!channel.sounding) continue;
            lowest = std::min(lowest, channel.pitch);
            highest = std::max(highest, channel.pitch);
            EXPECT_FLOAT_EQ(channel.gain, 0.5f);
        }
        firsts += Sounding(first);
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    // Below 0.95 lies the lowest quarter of the range 0.9 to 1.1, and above 1.05 the highest; 200
    // even draws practically cannot miss either.
    EXPECT_LT(lowest, 0.95f) << "the spread is used";
    EXPECT_GT(highest, 1.05f);
    // An even choice gives about 100 of 200 with a deviation of about 7, so limits of 50 and 150
    // leave ample room for chance.
    EXPECT_GT(firsts, 50) << "both clips are picked";
    EXPECT_LT(firsts, 150);
}

TEST_F(GameSounds, AnEmptyListOrSlotPlaysNothing) {
    // The first event meets a list with one empty slot, the second, after the clear, a list with
    // no slots.
    auto& player = AddPlayer<LevelSummaryStartedAudio>(nullptr);
    LevelSummaryStarted{}.Invoke();
    player.audioClips.clear();
    LevelSummaryStarted{}.Invoke();
    // Asks for a play directly, with an index that no slot has.
    player.Play(-1);
    // Asks the device for all voices, since there is no clip to look for by pointer.
    EXPECT_EQ(engine::AudioDevice::Current().ActiveVoiceCount(), 0);
}

TEST_F(GameSounds, WithSoundOffAPlayRunsOnAMutedSourceAndTurningItOnIsHeardAtOnce) {
    // Must come before the player is added, because the first check is about the state a player
    // takes on creation.
    SetSound(false);
    const auto clip = Tone(1.0);
    auto& player = AddPlayer<CollectibleUnlockedAudio>(clip);
    EXPECT_TRUE(player.Source()->Mute()) << "a new player reads the switch when created";
    CollectibleUnlocked{nullptr}.Invoke();
    // Stops the test on failure, as the gain below is read from the channel that plays this clip.
    ASSERT_EQ(Sounding(clip), 1) << "the play still happens";
    EXPECT_EQ(card->Of(clip).gain, 0.0f);
    SetSound(true);
    EXPECT_GT(card->Of(clip).gain, 0.0f) << "heard again at once, where it is";
    // Still one: turning the sound on lifts the mute and does not play the clip a second time.
    EXPECT_EQ(Sounding(clip), 1);
}

TEST_F(GameSounds, MusicFollowsItsOwnSwitchWithoutEverStopping) {
    const auto song = Tone(4.0, "song");
    engine::AudioSource& source = AddSource("Music", song);
    source.SetLoop(true);
    source.GetGameObject().AddComponent<Music>();
    // Started by hand because AddSource turned off playing on awake.
    source.Play();
    Seconds(0.5f);
    SetSound(false);
    EXPECT_FALSE(source.Mute()) << "the sound switch is not the music's";
    SetMusic(false);
    EXPECT_TRUE(source.Mute());
    // Time passes while muted, so a source that stopped some frames after the mute would be caught
    // too.
    Seconds(0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "muted, not stopped";
    SetMusic(true);
    EXPECT_GT(card->Of(song).gain, 0.0f);
    EXPECT_EQ(Sounding(song), 1) << "the same voice goes on: from where it is, not from the start";
}

TEST_F(GameSounds, AFullScreenAdMutesEveryGameSoundUntilTheFirstAnswerOrASettingChange) {
    engine::AudioSource& music = AddSource("Music", Tone(4.0, "song"));
    music.GetGameObject().AddComponent<Music>();
    engine::AudioSource& ambient = AddSource("Ambient");
    ambient.GetGameObject().AddComponent<AmbientSound>()->audioClip = Tone(3.0, "ambient");
    auto& coins = AddPlayer<CurrencyChangedAudio>(Tone(0.2, "coin"));
    auto& sfx = *AddSource("SFX").GetGameObject().AddComponent<SFX>();
    // Gives the new components a frame before their first state is read.
    Frames(1);
    // The order is the same in each check below: music, ambient loop, coin player, named effects.
    const auto muted = [&] {
        return std::vector<bool>{music.Mute(), ambient.Mute(), coins.Source()->Mute(), sfx.GetComponent<engine::AudioSource>()->Mute()};
    };
    ASSERT_THAT(muted(), testing::ElementsAre(false, false, false, false));

    AdStarted{}.Invoke();
    EXPECT_THAT(muted(), testing::ElementsAre(true, true, true, false)) << "the named effects are not muted by an ad";
    AdFinished{AdType::Rewarded, AdResult::Watched, "Revive"}.Invoke();
    EXPECT_THAT(muted(), testing::ElementsAre(false, false, false, false)) << "the first of a watched ad's two answers unmutes";
    AdFinished{AdType::Rewarded, AdResult::Skipped, "Revive"}.Invoke();
    EXPECT_THAT(muted(), testing::ElementsAre(false, false, false, false));

    AdStarted{}.Invoke();
    // The level index has nothing to do with sound, and no ad answer has come yet; the save alone
    // lifts the mute.
    GameState::Default().Get<LevelIndexSavable>()->SetValue(7);
    EXPECT_THAT(muted(), testing::ElementsAre(false, false, false, false)) << "any saved change re-applies the settings";

    // With music off, the ad's end must bring back the ambient loop and the coin player but leave
    // the music muted.
    SetMusic(false);
    AdStarted{}.Invoke();
    AdFinished{AdType::Interstitial, AdResult::Watched, "LevelTransition"}.Invoke();
    EXPECT_THAT(muted(), testing::ElementsAre(true, false, false, false)) << "after the ad each follows its own switch";
}

TEST_F(GameSounds, TheAmbientLoopOverlapsEachRepetitionWithTheEndOfTheLast) {
    const auto bed = Tone(3.0, "bed");
    auto& ambient = *AddSource("Ambient").GetGameObject().AddComponent<AmbientSound>();
    ambient.audioClip = bed;
    // A clip of 3 s with an overlap of 1 s repeats every 2 s: the repetitions run from 0 to 3, 2
    // to 5 and 4 to 7.
    ambient.transitionDuration = 1;
    engine::AudioDevice& device = engine::AudioDevice::Current();
    Frames(1);
    Seconds(1.9f);
    // The device's count falls when a sound has played out, unlike Sounding, so it can show where
    // the overlaps begin and end.
    EXPECT_EQ(device.ActiveVoiceCount(), 1);
    Seconds(0.2f);  // past 3 - 1 s
    EXPECT_EQ(device.ActiveVoiceCount(), 2) << "the second repetition starts while the first still sounds";
    Seconds(1.0f);  // past 3 s
    EXPECT_EQ(device.ActiveVoiceCount(), 1) << "the first has ended";
    // Now about 4.1 s in: the second repetition lasts until 5 and the third began at 4.
    Seconds(1.0f);
    EXPECT_EQ(device.ActiveVoiceCount(), 2) << "and the third overlaps the second";
}

// A browser page fetches the ambient clip after its first frame: the loop waits for it, then
// runs from its arrival as it would have from the start.
TEST_F(GameSounds, TheAmbientLoopStartsWhenAClipThatCameLaterArrives) {
    // A clip that is known by name but has no sound yet. The pointer is not to const because
    // Arrive changes the clip in place.
    const std::shared_ptr<engine::AudioClip> bed = engine::AudioClip::Coming("audio/bed.ogg");
    auto& ambient = *AddSource("Ambient").GetGameObject().AddComponent<AmbientSound>();
    ambient.audioClip = bed;
    ambient.transitionDuration = 1;
    engine::AudioDevice& device = engine::AudioDevice::Current();
    Frames(1);
    // Long enough that a loop timed from the scene's start would be due its second repetition at 2
    // s. The single voice after the arrival thus shows that timing begins there.
    Seconds(3.0f);
    EXPECT_EQ(device.ActiveVoiceCount(), 0) << "nothing to play yet";
    // The clip is filled first and the device told second, so the sound is there when the device
    // hears of it.
    bed->Arrive(*Tone(3.0, "bed"));
    device.ClipArrived(*bed);
    Seconds(0.1f);
    EXPECT_EQ(device.ActiveVoiceCount(), 1) << "the first repetition starts with the clip's arrival";
    Seconds(2.0f);  // past 3 - 1 s after the first repetition began
    EXPECT_EQ(device.ActiveVoiceCount(), 2) << "and the next overlaps its end";
}

// Taking the overlap off such a short clip would leave a wait of zero or less, with a new start in
// every frame. The expected interval is the clip's whole length instead.
TEST_F(GameSounds, AnAmbientClipNoLongerThanTheOverlapPlaysBackToBack) {
    const auto blip = Tone(0.5, "blip");
    AddSource("Ambient").GetGameObject().AddComponent<AmbientSound>()->audioClip = blip;
    Frames(1);
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5f);
        EXPECT_EQ(engine::AudioDevice::Current().ActiveVoiceCount(), 1) << "one at a time, never piling up in one frame";
    }
    // Counts the ended plays as well, so 2 s of a 0.5 s clip must show at least four starts,
    // although only one sounds at a time.
    EXPECT_GE(Sounding(blip), 4) << "and it goes on repeating";
}

TEST_F(GameSounds, NamedEffectsPlayAtTheGivenPitchWhileSoundIsOnAndNothingWhileItIsOff) {
    auto& sfx = *AddSource("SFX").GetGameObject().AddComponent<SFX>();
    sfx.goldLand = Tone(0.2, "goldLand");
    sfx.victory = Tone(0.2, "victory");
    sfx.GoldLand(1.3f);
    EXPECT_FLOAT_EQ(card->Of(sfx.goldLand).pitch, 1.3f);
    sfx.PlayVictory();
    EXPECT_FLOAT_EQ(card->Of(sfx.victory).pitch, 1.0f);
    engine::AudioSource& other = AddSource("Other");
    // No time has passed since the first landing sound, so the count of 2 shows that playing on
    // another source leaves it alone.
    sfx.PlaySound(sfx.goldLand, 0.8f, &other);
    EXPECT_EQ(Sounding(sfx.goldLand), 2) << "on the source given";

    SetSound(false);
    // The tones last 0.2 s, so 0.25 s lets the earlier ones finish; otherwise they would still be
    // in the count that must be 0.
    audio_test::Advance(0.25);
    // Unlike the event players, which go on playing muted while sound is off, these effects must
    // start no voice.
    for (float pitch : {0.5f, 1.0f, 2.0f}) sfx.GoldLand(pitch);
    sfx.PlayVictory();
    EXPECT_EQ(engine::AudioDevice::Current().ActiveVoiceCount(), 0);
}

// A clip that is missing or not a sound: one warning naming the file where the scene names it;
// that slot stays silent and the other sounds of the scene play.
TEST_F(GameSounds, AClipThatCannotBeReadIsNamedOnceAndOnlyItsSoundIsSilent) {
    testing_support::TempFolder assets;
    const auto wav = engine::EncodeWav(*Tone(0.2));
    // The size is passed because WAV data holds zero bytes, and a string built from the pointer
    // alone would end at the first one.
    assets.Write("audio/good.wav", std::string(reinterpret_cast<const char*>(wav.data()), wav.size()));
    // Begins like a WAV file, so the failure comes from its content; the missing file covers the
    // other way to fail.
    assets.Write("audio/broken.wav", "RIFF....WAVEnot a sound");
    assets.Write("scene.json", R"({"objects": [
        {"name": "Fail", "components": [{"type": "LevelFailedAudio", "fields": {"audioClips": ["audio/missing.wav"]}}]},
        {"name": "Cup", "components": [{"type": "ScoreAddedAudio", "fields": {"audioClips": ["audio/broken.wav"]}}]},
        {"name": "Win", "components": [{"type": "LevelSummaryStartedAudio", "fields": {"audioClips": ["audio/good.wav"]}}]}]})");
    RestartWithAssets(assets.Path());
    // The scene names its components by type, so the types must be registered before it is loaded.
    RegisterGameAudioTypes();
    Rt().LoadScene("scene.json");
    // Exactly two: one for each bad file and none for the good one.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("missing.wav", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("broken.wav", engine::LogLevel::Warning));
    // Both players with a bad clip get their event and must stay silent before the good one is
    // tried, so the single voice at the end can only be the good clip.
    LevelFailed{}.Invoke();
    ScoreAdded{1, 1, glm::vec3(0)}.Invoke();
    EXPECT_EQ(engine::AudioDevice::Current().ActiveVoiceCount(), 0);
    LevelSummaryStarted{}.Invoke();
    EXPECT_EQ(engine::AudioDevice::Current().ActiveVoiceCount(), 1);
}

}  // namespace
