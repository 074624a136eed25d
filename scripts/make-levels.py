#!/usr/bin/env python3
"""Writes the designed levels that are variants of three course shapes (see assets/levels/README.md,
"Levels made from course shapes"): each entry of DESIGNS below is one level, with its own name, its
gates and numbers, and is written as levels/<name>.json and levels/courses/<name>.json.

    scripts/make-levels.py            # writes every level of DESIGNS
    scripts/make-levels.py NAME...    # writes only these

The play order is the LevelManager's list in scenes/main.json, kept by hand."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "levels")

GATES = {  # kind: (template, component, field)
    "plus": ("templates/gates/adding.json", "BallsAdding", "countBalls"),
    "times": ("templates/gates/multiplier.json", "BallsMultiplier", "count"),
    "divide": ("templates/gates/divide.json", "BallsDivide", "countBalls"),
    "minus": ("templates/gates/subtract.json", "BallsSubstractive", "countBalls"),
    "narrow-minus": ("levels/parts/narrow-subtract.json", "BallsSubstractive", "countBalls"),
}
LABEL = {"plus": "Plus", "times": "Times", "divide": "Divide", "minus": "Minus", "narrow-minus": "Minus"}


def wall(name, x, y, length, thickness=0.3, rotation=None):
    piece = {"name": name, "template": "templates/wall.json", "position": [round(x, 3), round(y, 3)],
             "scale": [round(length, 3), round(thickness, 3), 1]}
    if rotation is not None:
        piece["rotation"] = rotation
    return piece


def post(name, x, y, height):
    return wall(name, x, y, 0.3, height)


def gate(where, kind_value, x, y):
    """kind_value: (kind, value) or None for an open lane."""
    if kind_value is None:
        return []
    kind, value = kind_value
    template, component, field = GATES[kind]
    return [{"name": where + LABEL[kind], "template": template, "position": [round(x, 3), round(y, 3)],
             "components": [{"type": component, "fields": {field: value}}]}]


def door(prefix, dx, dy, stop):
    """A trapdoor as in first-rope, moved by (dx, dy), with the wall behind it, the deflector that
    takes the balls rolling off its lower end past the divider, and, for a door the balls wait on,
    a stop at that end."""
    pieces = [
        post(prefix + "DoorBack", -1.93 + dx, 0.1 + dy, 3.2),
        {"name": prefix + "Door", "template": "levels/parts/trapdoor.json", "position": [round(-0.6 + dx, 3), round(0.8 + dy, 3)],
         "rotation": -24},
        wall(prefix + "DoorDeflector", 1.075 + dx, -0.025 + dy, 1.242, rotation=-23.199),
        post(prefix + "DoorDivider", 0.7 + dx, -0.675 + dy, 1.45),
    ]
    if stop:
        pieces.append(post(prefix + "DoorStop", 0.62 + dx, 0.5 + dy, 0.7))
    return pieces


def top_funnel(prefix, dy):
    # From the start container (or a gate under it) into the gap over the door's upper half.
    return [wall(prefix + "DoorFunnelL", -2.75, 2.375 + dy, 3.342, rotation=-26.565),
            wall(prefix + "DoorFunnelR", 2.1, 3.35 + dy, 4.796, rotation=26.565)]


def cup(y):
    return [wall("CupFunnelL", -2.75, y + 3.725, 3.342, rotation=-26.565),
            wall("CupFunnelR", 2.75, y + 3.725, 3.342, rotation=26.565),
            {"template": "levels/parts/finish.json", "position": [0, y]}]


def frame(bottom):
    """Side walls from the top (8.5) to below the cup, and course bounds a little larger."""
    top = 8.5
    height = top - bottom
    middle = (top + bottom) / 2
    return ([wall("SideL", -4.35, middle, 0.3, height), wall("SideR", 4.35, middle, 0.3, height)],
            {"type": "CourseBounds", "fields": {"size": [9.2, round(height + 0.3, 3)], "offset": [0, round(middle, 3)]}})


def hint(kind_value):
    """"tap", "swipe", or ("swipe", hintId) for a hint of its own, shown once more to a player who has
    done the swipe before: a new idea with the rope."""
    if not kind_value:
        return []
    kind, hint_id = kind_value if isinstance(kind_value, tuple) else (kind_value, None)
    piece = {"template": "levels/parts/hint-" + kind + ".json"}
    if hint_id:
        piece["components"] = [{"type": "FirstTimeHint", "fields": {"hintId": hint_id}}]
    return [piece]


def one_door(d):
    """A door under the container: cut, the balls fall through into the left lane; shut, they
    roll off its lower end into the right lane (or wait on it, with a stop)."""
    pieces = top_funnel("", 0) + door("", 0, 0, d.get("stop", False))
    pieces += gate("Through", d.get("through"), -0.6, -2.1) + gate("Past", d.get("past"), 2.7, -2.1)
    pieces += cup(-7.3)
    return pieces, -8.3


def gate_then_door(d):
    """A gate under the container, then the door of one_door, lower: the cup lies one view step down."""
    dy = -3.45
    pieces = [wall("TopFunnelL", -2.5, 2.05, 3.901, rotation=-26.565), wall("TopFunnelR", 2.5, 2.05, 3.901, rotation=26.565)]
    pieces += gate("Top", d["top"], 0, 0.3)
    pieces += top_funnel("", dy) + door("", 0, dy, d.get("stop", False))
    pieces += gate("Through", d.get("through"), -0.6, -2.1 + dy) + gate("Past", d.get("past"), 2.7, -2.1 + dy)
    pieces += cup(-12.5)
    return pieces, -13.5


def two_doors(d):
    """Two doors as in two-choices: the upper one drops the balls into the left lane; past it they
    reach the lower one, which drops them into the middle lane or lets them roll on into the right."""
    pieces = [wall("UpperDoorFunnelL", -3.25, 2.125, 2.224, rotation=-26.565),
              wall("UpperDoorFunnelR", 1.6, 3.6, 5.914, rotation=26.565)]
    pieces += door("Upper", -1.0, 0, d.get("upperStop", False))
    pieces += [post("UpperColumn", -0.3, -4.4, 5.2),
               wall("LowerDoorFunnelL", 0.175, -2.138, 1.05, rotation=-26.565),
               wall("LowerDoorFunnelR", 3.05, -1.125, 2.671, rotation=26.565)]
    lower = door("Lower", 1.9, -4.0, d.get("lowerStop", False))
    lower[0] = post("LowerDoorBack", -0.03, -4.05, 3.5)
    lower[3] = post("LowerDoorDivider", 2.6, -4.875, 1.85)
    pieces += lower
    pieces += gate("Upper", d.get("upper"), -1.7, -2.6) + gate("Lower", d.get("lower"), 1.3, -6.6)
    last = d.get("last", ("narrow-minus", 99))
    pieces += gate("Last", last, 3.475, -5.2)
    pieces += cup(-12.5)
    return pieces, -13.5


SHAPES = {"one-door": one_door, "gate-then-door": gate_then_door, "two-doors": two_doors}

# name: shape, balls, needed, and the shape's gates ((kind, value) each); "hint" adds a first-time hint.
DESIGNS = {
    # Doors the balls wait on: cut whenever you like.
    "minus-then-wait": {"shape": "gate-then-door", "balls": 10, "needed": 20, "stop": True, "top": ("minus", 2), "through": ("times", 3)},
    "wait-and-add": {"shape": "one-door", "balls": 8, "needed": 12, "stop": True, "through": ("plus", 6)},
    "divide-then-wait": {"shape": "gate-then-door", "balls": 12, "needed": 20, "stop": True, "top": ("divide", 2), "through": ("times", 4)},
    "double-then-wait": {"shape": "gate-then-door", "balls": 8, "needed": 12, "stop": True, "top": ("times", 2), "through": ("minus", 3)},
    "wait-for-three": {"shape": "one-door", "balls": 6, "needed": 16, "stop": True, "through": ("times", 3)},
    "wait-and-double": {"shape": "one-door", "balls": 11, "needed": 20, "stop": True, "through": ("times", 2)},
    "add-then-wait": {"shape": "gate-then-door", "balls": 7, "needed": 22, "stop": True, "top": ("plus", 5), "through": ("times", 2)},
    "wait-past-minus": {"shape": "one-door", "balls": 12, "needed": 30, "stop": True, "through": ("times", 3), "past": ("minus", 99)},
    "thin-then-wait": {"shape": "gate-then-door", "balls": 16, "needed": 14, "stop": True, "top": ("divide", 2), "through": ("times", 2)},
    "wait-and-plus-eight": {"shape": "one-door", "balls": 9, "needed": 16, "stop": True, "through": ("plus", 8)},
    "triple-then-wait": {"shape": "gate-then-door", "balls": 6, "needed": 30, "stop": True, "top": ("times", 3), "through": ("plus", 12)},
    "wait-then-halve": {"shape": "one-door", "balls": 20, "needed": 18, "stop": True, "through": ("plus", 10), "past": ("divide", 2)},
    # Doors the balls roll off: the moment of the cut counts.
    "roll-off": {"shape": "one-door", "balls": 10, "needed": 14, "through": ("times", 2)},
    "roll-off-plus": {"shape": "one-door", "balls": 9, "needed": 15, "through": ("plus", 9)},
    "roll-off-into-minus": {"shape": "one-door", "balls": 10, "needed": 16, "through": ("times", 2), "past": ("minus", 99)},
    "roll-off-halved": {"shape": "one-door", "balls": 12, "needed": 18, "through": ("times", 2), "past": ("divide", 2)},
    "roll-off-minus-four": {"shape": "one-door", "balls": 10, "needed": 20, "through": ("times", 3), "past": ("minus", 4)},
    "plus-then-roll": {"shape": "gate-then-door", "balls": 8, "needed": 20, "top": ("plus", 4), "through": ("times", 2), "past": ("minus", 99)},
    "double-then-roll": {"shape": "gate-then-door", "balls": 7, "needed": 24, "top": ("times", 2), "through": ("times", 2), "past": ("divide", 2)},
    "minus-then-roll": {"shape": "gate-then-door", "balls": 14, "needed": 24, "top": ("minus", 4), "through": ("times", 3), "past": ("minus", 99)},
    "halve-then-roll": {"shape": "gate-then-door", "balls": 20, "needed": 16, "top": ("divide", 2), "through": ("times", 2)},
    "add-then-roll": {"shape": "gate-then-door", "balls": 6, "needed": 14, "top": ("plus", 6), "through": ("plus", 6), "past": ("divide", 3)},
    "triple-then-roll": {"shape": "gate-then-door", "balls": 5, "needed": 24, "top": ("times", 3), "through": ("times", 2), "past": ("minus", 99)},
    "wait-and-times-four": {"shape": "one-door", "balls": 5, "needed": 18, "stop": True, "through": ("times", 4)},
    "minus-wait-plus": {"shape": "gate-then-door", "balls": 12, "needed": 17, "stop": True, "top": ("minus", 3), "through": ("plus", 10)},
    "halve-wait-triple": {"shape": "gate-then-door", "balls": 14, "needed": 18, "stop": True, "top": ("divide", 2), "through": ("times", 3)},
    # The first door that the balls roll off, shown by a hint of its own.
    "roll-off-first": {"shape": "one-door", "balls": 10, "needed": 16, "through": ("times", 2), "past": ("minus", 99),
                       "hint": ("swipe", "CutRopeInTime")},
    "roll-off-double-minus": {"shape": "one-door", "balls": 12, "needed": 18, "through": ("times", 2), "past": ("minus", 6)},
    "roll-off-plus-six": {"shape": "one-door", "balls": 10, "needed": 14, "through": ("plus", 6), "past": ("divide", 2)},
    "roll-off-late-plus": {"shape": "one-door", "balls": 10, "needed": 16, "through": ("times", 2), "past": ("plus", 4)},
    "plus-then-roll-halved": {"shape": "gate-then-door", "balls": 8, "needed": 20, "top": ("plus", 6), "through": ("times", 2), "past": ("divide", 2)},
    "triple-roll-minus": {"shape": "gate-then-door", "balls": 6, "needed": 20, "top": ("times", 3), "through": ("plus", 6), "past": ("minus", 10)},
    "minus-roll-triple": {"shape": "gate-then-door", "balls": 12, "needed": 24, "top": ("minus", 3), "through": ("times", 3)},
    "halve-roll-plus": {"shape": "gate-then-door", "balls": 16, "needed": 14, "top": ("divide", 2), "through": ("plus", 8), "past": ("minus", 99)},
    "add-roll-divide": {"shape": "gate-then-door", "balls": 7, "needed": 24, "top": ("plus", 3), "through": ("times", 3), "past": ("divide", 2)},
    # Two doors: the upper one wins. The first such level shows the hint once more.
    "two-doors-first": {"shape": "two-doors", "balls": 10, "needed": 18, "upper": ("times", 2), "lower": ("divide", 2), "upperStop": True,
                        "hint": ("swipe", "CutRopeTwoDoors")},
    "upper-halves-lower": {"shape": "two-doors", "balls": 12, "needed": 20, "upper": ("times", 2), "lower": ("divide", 2),
                           "last": ("narrow-minus", 4), "upperStop": True},
    "upper-plus-waits": {"shape": "two-doors", "balls": 10, "needed": 16, "upper": ("plus", 8), "lower": ("minus", 99), "upperStop": True},
    "upper-times-four": {"shape": "two-doors", "balls": 6, "needed": 20, "upper": ("times", 4), "lower": ("times", 2)},
    "upper-over-halves": {"shape": "two-doors", "balls": 8, "needed": 20, "upper": ("times", 3), "lower": ("divide", 2), "upperStop": True},
    "upper-door": {"shape": "two-doors", "balls": 10, "needed": 18, "upper": ("times", 2), "lower": ("divide", 2)},
    "upper-door-waits": {"shape": "two-doors", "balls": 7, "needed": 18, "upper": ("times", 3), "lower": ("minus", 99), "upperStop": True},
    "upper-triple": {"shape": "two-doors", "balls": 8, "needed": 22, "upper": ("times", 3), "lower": ("times", 2)},
    "upper-over-divide": {"shape": "two-doors", "balls": 12, "needed": 20, "upper": ("times", 2), "lower": ("divide", 3), "upperStop": True},
    "upper-and-minus": {"shape": "two-doors", "balls": 14, "needed": 24, "upper": ("times", 2), "lower": ("minus", 6), "last": ("narrow-minus", 99)},
    "upper-waits-plus": {"shape": "two-doors", "balls": 10, "needed": 18, "upper": ("plus", 10), "lower": ("plus", 3), "upperStop": True},
    # Two doors: the lower one wins.
    "lower-door": {"shape": "two-doors", "balls": 10, "needed": 18, "upper": ("divide", 2), "lower": ("times", 2)},
    "lower-plus": {"shape": "two-doors", "balls": 8, "needed": 14, "upper": ("minus", 99), "lower": ("plus", 8)},
    "lower-triple": {"shape": "two-doors", "balls": 7, "needed": 18, "upper": ("times", 2), "lower": ("times", 3), "lowerStop": True},
    "lower-past-divide": {"shape": "two-doors", "balls": 9, "needed": 24, "upper": ("divide", 3), "lower": ("times", 3)},
    "lower-times-four": {"shape": "two-doors", "balls": 6, "needed": 20, "upper": ("times", 2), "lower": ("times", 4)},
    "lower-and-plus": {"shape": "two-doors", "balls": 9, "needed": 24, "upper": ("plus", 6), "lower": ("times", 3)},
}


def write(name, d):
    pieces, bottom = SHAPES[d["shape"]](d)
    sides, bounds = frame(bottom)
    children = [{"template": "levels/parts/start.json", "position": [0, 3.5]}] + hint(d.get("hint")) + pieces + sides
    course = {"root": {"name": "Level", "components": [bounds], "children": children}}
    with open(os.path.join(ROOT, "courses", name + ".json"), "w") as out:
        out.write(json.dumps(course, indent=2) + "\n")
    level = {"type": "CustomLevel", "fields": {"levelTemplate": "levels/courses/" + name + ".json",
                                                "ballsStartCount": d["balls"], "amountBallsToWin": d["needed"]}}
    with open(os.path.join(ROOT, name + ".json"), "w") as out:
        out.write(json.dumps(level) + "\n")


def main(names):
    for name in names or DESIGNS:
        if name not in DESIGNS:
            sys.exit("make-levels: no design called " + name)
        write(name, DESIGNS[name])


if __name__ == "__main__":
    main(sys.argv[1:])
