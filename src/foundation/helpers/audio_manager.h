#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "foundation/bases/singleton.h"

/// Sounds that code finds by id.
class AudioManager : public Singleton<AudioManager> {
 public:
  /// The first one listed under `id`, or null.
  static Asset<AudioClip> GetClip(const std::string& id) {
    for (const IdAndClip& entry : Instance()->_clips) {
      if (entry.id == id) return entry.clip;
    }
    return nullptr;
  }

 protected:
  void Describe(Fields& fields) override { fields.Add("_clips", _clips); }

 private:
  struct IdAndClip {
    std::string id;
    Asset<AudioClip> clip;

    void Describe(Fields& fields) {
      fields.Add("id", id);
      fields.Add("clip", clip);
    }
  };

  std::vector<IdAndClip> _clips;
};
