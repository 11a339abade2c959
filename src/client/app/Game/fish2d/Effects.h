#pragma once

// The fishing table's animations, particles and sounds by their short names.

#include <memory>
#include <string_view>

#include "engine/Armature.h"

namespace parlour::fish {

// Loads the sheets and the frame animations.
void loadFishingResources();

// Null for a name that no animation file has.
const FrameAnimation* findAnimation(std::string_view name);
const FrameAnimation* findFishAnimation(int artType);
const FrameAnimation* findFishDeadAnimation(int artType);
const FrameAnimation* findFishEffect(int type);
// Shows the first frame at once and plays for ever; nothing happens without an animation.
void loopAnimation(Node& sprite, const FrameAnimation* animation, double speed = 1);

// One of the armatures that "effect.plist" lists.
std::unique_ptr<Armature> createArmature(std::string_view name);

// `file` lies in the game's "flash" folder. The effect goes `extraLife` seconds after its particles' life.
void particle_play(Node& parent, Vec2 position, std::string_view file, double extraLife, float scale);

// `file` lies in the game's "sound" folder.
void playSound(std::string_view file);
void playMusic(std::string_view file);

}  // namespace parlour::fish
