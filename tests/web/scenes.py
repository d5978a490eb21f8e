"""The scenes the browser tests type into the panel: the 34 texts in scene order."""


def texts(line):
    return line.split()


INITIAL = texts("0 0 0  5 0 0  5 5 0  0 5 0  0 0 5  5 0 5  5 5 5  0 5 5  -0.4 -0.4  1 0  0 1  -20 20  -20 20")


def changed(base, changes):
    """base with the fields in changes, {index: text}, typed over."""
    result = list(base)
    for field, text in changes.items():
        result[field] = text
    return result


X_FROM, X_TO, Y_FROM, Y_TO = 30, 31, 32, 33

# The scenes of the engine's whole-run hashes beside the initial one.
SCENES = {
    # The window's edges swapped both ways: the picture mirrored, the scales negative.
    "flipped window": changed(INITIAL, {X_FROM: "20", X_TO: "-20", Y_FROM: "17", Y_TO: "-23"}),
    # Every corner, i', j' and k' and the window away from round numbers.
    "oblique projection": texts(
        "-3 -2 -1  4 -2 -1  4 3 -1  -3 3 -1  -3 -2 6  4 -2 6  4 3 6  -3 3 6  "
        "0.7071067811865476 -0.3  0.2 0.9  -0.55 -0.45  -15 25  -12 18"
    ),
    # A scale of 16 pixels a unit and corners' x at odd multiples of 1/32: every column of the
    # start box, and of the box as it shifts, is an exact half that rounds to even.
    "rounding ties": texts(
        "0.03125 0.09375 0  5.15625 0.09375 0  5.15625 5.03125 0  0.03125 5.03125 0  "
        "0.03125 0.09375 5  5.15625 0.09375 5  5.15625 5.03125 5  0.03125 5.03125 5  "
        "1 0  0 1  0 0.5  -15.625 15.625  -15.625 15.625"
    ),
}
