// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/sound.h"

#include "core/model/game_settings.h"
#include "core/model/stored_names.h"
#include "core/platform/attempt.h"
#include "core/windows/form1_displays.h"

namespace vendoria {

// A stored value is checked against Off, not On, so any stored text other than Off leaves the
// clips on.
void loadSoundSetting(Session& session, Platform& platform) {
  attempt(platform, [&] {
    session.SoundOn =
        platform.readSetting(StoredNames::Organisation, StoredNames::Application,
                             StoredNames::SoundKey, SoundSetting::On) != SoundSetting::Off;
  });
}

// The session flag changes before the write is attempted, so this run follows the choice whatever
// the write does.
void setSoundOn(Session& session, Platform& platform, bool on) {
  session.SoundOn = on;
  attempt(platform, [&] {
    platform.writeSetting(StoredNames::Organisation, StoredNames::Application,
                          StoredNames::SoundKey, on ? SoundSetting::On : SoundSetting::Off);
  });
}

// Only the session flag decides; the stored setting is not read again here.
void playClip(Stand& stand, const std::string& name) {
  if (stand.session.SoundOn) stand.platform.playSound(name);
}

}  // namespace vendoria
