#pragma once

// Everything that a screen is built from.

#include "engine/Armature.h"
#include "engine/Checked.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/RadialProgress.h"
#include "engine/Stage.h"
#include "engine/StencilNode.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
