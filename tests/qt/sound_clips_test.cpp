// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdint>

#include "qt/platform/optional_module.h"
#include "qt/platform/qt_platform.h"
#include "qt/platform/resources.h"
#include "qt/platform/sound_clips.h"

namespace vendoria {
namespace {

// readWave fills these fields; any chunk it does not find leaves its defaults in place.
struct WaveFacts {
  bool riffSizeMatches = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::uint32_t dataBytes = 0;
};

// Walks the RIFF chunks of a WAVE file.
WaveFacts readWave(const QByteArray& bytes) {
  WaveFacts facts;
  const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
  // Input shorter than 12 bytes, or without the RIFF and WAVE tags, gives the default facts: every
  // field zero and riffSizeMatches false.
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return facts;
  // The RIFF size at offset 4 counts everything after the tag and the size field, so a 1000-byte
  // file stores 992.
  facts.riffSizeMatches = qFromLittleEndian<quint32>(raw + 4) + 8u == std::uint32_t(bytes.size());
  // Each chunk starts with an 8-byte header holding a 4-byte id and a little-endian size; the walk
  // stops when a whole header no longer fits.
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(raw + at + 4);
    // In the fmt chunk, format sits at +8, channels at +10 and the rate at +12, while bits per
    // sample sit at +22, past the byte rate and block align; they are read only if all 16 bytes
    // fit.
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= bytes.size()) {
      facts.format = qFromLittleEndian<quint16>(raw + at + 8);
      facts.channels = qFromLittleEndian<quint16>(raw + at + 10);
      facts.rate = int(qFromLittleEndian<quint32>(raw + at + 12));
      facts.bits = qFromLittleEndian<quint16>(raw + at + 22);
    } else if (id == "data" && at + 8 + qsizetype(size) <= bytes.size()) {
      facts.dataBytes = size;
    }
    // Chunks are padded to an even length, so an odd size skips one more byte, e.g. size 5
    // advances 14.
    at += 8 + qsizetype(size) + (size & 1);
  }
  return facts;
}

TEST(SoundClips, EachClipIsEightBitMonoPcmAtItsLength) {
  initResources();
  const struct {
    const char* name;
    double seconds;
  } clips[] = {{"S01", 4.9}, {"S02", 2.0}, {"S03", 7.4}, {"S04", 9.1}};
  for (const auto& clip : clips) {
    QFile file(SoundClips::resourceFor(clip.name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << clip.name;
    const WaveFacts wave = readWave(file.readAll());
    EXPECT_TRUE(wave.riffSizeMatches) << clip.name;
    EXPECT_EQ(wave.format, 1) << clip.name;
    EXPECT_EQ(wave.channels, 1) << clip.name;
    EXPECT_EQ(wave.rate, 11025) << clip.name;
    EXPECT_EQ(wave.bits, 8) << clip.name;
    // At 8 bits mono each sample is one byte, so bytes divided by 11025 gives seconds, e.g. 22050
    // bytes makes S02's 2.0.
    EXPECT_NEAR(wave.dataBytes / 11025.0, clip.seconds, 0.1) << clip.name;
    // The player itself can decode it (it does so even without an audio device).
    QSoundEffect effect;
    // fileName starts with ":", so this gives a "qrc:/sounds/..." URL that QSoundEffect can load.
    effect.setSource(QUrl("qrc" + file.fileName()));
    // The wait's result is dropped because the status check on the next line reports a timeout
    // anyway.
    static_cast<void>(
        QTest::qWaitFor([&] { return effect.status() != QSoundEffect::Loading; }, 5000));
    EXPECT_EQ(effect.status(), QSoundEffect::Ready) << clip.name;
  }
}

TEST(SoundClips, ClipsAreFoundInAnyCaseAndAnUnknownNamePlaysNothing) {
  initResources();
  // Lookup ignores case, so "s01" finds S01.
  EXPECT_EQ(SoundClips::resourceFor("s01"), ":/sounds/S01.wav");
  EXPECT_EQ(SoundClips::resourceFor("S04"), ":/sounds/S04.wav");
  // Names outside S01 to S04 give an empty path, including the empty name and the prefix "s0".
  EXPECT_EQ(SoundClips::resourceFor("s05"), "");
  EXPECT_EQ(SoundClips::resourceFor(""), "");
  EXPECT_EQ(SoundClips::resourceFor("s0"), "");

  // With or without an audio device, playing returns at once and never throws or crashes.
  QtPlatform platform;
  const SoundClips& clips = platform.clips();
  platform.playSound("s03");
  // current names the last clip asked for as soon as playSound returns.
  EXPECT_EQ(clips.current(), ":/sounds/S03.wav");
  EXPECT_TRUE(QTest::qWaitFor([&] { return clips.playing(":/sounds/S03.wav"); }));
  platform.playSound("S02");
  EXPECT_EQ(clips.current(), ":/sounds/S02.wav");
  EXPECT_FALSE(clips.playing(":/sounds/S03.wav")) << "a new clip cuts off the one playing";
  platform.playSound("nothing");
  EXPECT_EQ(clips.current(), ":/sounds/S02.wav");
  EXPECT_TRUE(QTest::qWaitFor([&] { return clips.playing(":/sounds/S02.wav"); }))
      << "an unknown name leaves the clip alone";
  platform.beep();
}

// The audio engine comes from the sound module, loaded with the first clip and not before;
// a machine without audio hears of it in one line at most, not at every clip.
TEST(SoundClips, TheEngineStartsWithTheFirstClipAndSpeaksOnceAtMost) {
  initResources();
  QtPlatform platform;
  // An unknown name neither plays anything nor starts the engine.
  platform.playSound("nothing");
  EXPECT_FALSE(platform.clips().engineStarted());
  ::testing::internal::CaptureStderr();
  for (const char* clip : {"s01", "s02", "s03", "s04", "s01"}) {
    platform.playSound(clip);
    QTest::qWait(20);
  }
  EXPECT_TRUE(platform.clips().engineStarted());
  EXPECT_TRUE(QTest::qWaitFor([&] { return platform.clips().playing(":/sounds/S01.wav"); }));
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Once clips have played, the sound module and its player entry can be found.
  EXPECT_NE(optionalModuleEntry(kSoundModule, kCreateClipPlayer), nullptr);
  // Five clips, yet at most one line on stderr.
  EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace vendoria
