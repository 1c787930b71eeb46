#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"

void RegisterEngineComponents() { Component::TypeOf<Transform>().name = "Transform";
  RegisterComponent<AudioSource>("AudioSource"); }
