#pragma once
// The sound table component of the "Prefabs/AudioClips" template, which the session hub places
// under itself. Its clips and play operations join it as the sound-table work lands.
#include "platform/engine/Component.h"

class AudioData : public Engine::MonoBehaviour {};
