"""The thirty chat faces of WidgetUtils: someone pulls a face, nodding as they do. The first twenty-four also stand
still in a chat line, beside the emoji."""
from kit import *

MOODS = ["laugh", "wink", "cry", "angry", "surprised", "sad"]
FRAME_COUNTS = [5, 4, 4, 5, 4]  # Of the five rhythms in WidgetUtils.cpp.
STILL_FACES = 24  # Of Utils::getFace.

stills = sheet("game/chat/emoji", prefix="")
for face in range(1, 31):
    frames = sheet(f"game/chat/faceeffect{face}", prefix="", density=1)
    person = someone(face)
    poses = [head(person.but(mood="calm"), 88), head(person.but(mood=MOODS[face % len(MOODS)]), 88)]
    for frame in range(FRAME_COUNTS[(face - 1) % len(FRAME_COUNTS)]):
        tilt = frame and 8 * (-1) ** frame
        frames[f"faceeffect{face}_{frame + 1}"] = canvas(96, 96, poses[frame > 0].at(48, 48, rotate=tilt))
    if face <= STILL_FACES:
        stills[f"Image_{face}"] = canvas(96, 96, poses[1].at(48, 48))
