// The SDL2_mixer audio device on SDL's dummy audio driver, and the silent fallback without a device.
#include "backends/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/log.h"

namespace {

// A WAV file of one second of 16-bit mono silence.
std::shared_ptr<const std::string> SilentWav() {
    const std::uint32_t rate = 22050;
    // Two bytes for each 16-bit sample: 22050 * 2 = 44100 bytes for the one second.
    const std::uint32_t dataBytes = rate * 2;
    std::string wav;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order: 44136 (0xAC68) becomes 68 AC 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    wav += "RIFF";
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, followed by the bytes per sample frame and the bits per sample; the three
    // must agree with the rate and the mono format above.
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(dataBytes);
    wav.append(dataBytes, '\0');
    return std::make_shared<const std::string>(std::move(wav));
}

class SdlAudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        m_Device = backends::SdlAudioDevice::Open(error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_Device
        // without checking it.
        ASSERT_NE(m_Device, nullptr) << error;
    }

    // Declared before the device, so it is capturing when the device opens and is destroyed after
    // it.
    framework::LogCapture m_Log;
    std::unique_ptr<backends::SdlAudioDevice> m_Device;
};

TEST_F(SdlAudioDeviceTest, LoopingVoicesPlayUntilStoppedEvenBeyondTheFirstChannels) {
    const framework::SoundAsset sound{"Assets/Game/Sounds/Belt.wav", SilentWav()};
    framework::VoiceParams params;
    params.Loop = true;
    std::vector<int> voices;
    // SDL_mixer starts with 8 channels, so 40 voices at once need the device to provide more.
    // Looping keeps the one-second sound from ending by itself during the checks.
    for (int i = 0; i < 40; ++i) voices.push_back(m_Device->Play(sound, params));
    for (int voice : voices) {
        ASSERT_GT(voice, 0);
        EXPECT_TRUE(m_Device->IsPlaying(voice)) << voice;
    }
    m_Device->Stop(voices[3]);
    EXPECT_FALSE(m_Device->IsPlaying(voices[3]));
    EXPECT_TRUE(m_Device->IsPlaying(voices[4]));

    // A new voice may reuse the stopped one's channel; the stopped voice stays stopped.
    const int again = m_Device->Play(sound, params);
    EXPECT_TRUE(m_Device->IsPlaying(again));
    // Needs a fresh number for each voice: if Play returned the bare channel, the old voice would
    // seem to play again through the new one.
    EXPECT_FALSE(m_Device->IsPlaying(voices[3]));
}

TEST_F(SdlAudioDeviceTest, ASoundThatDoesNotDecodeIsRefusedAndLoggedOnce) {
    const framework::SoundAsset broken{"Assets/Game/Sounds/Broken.mp3",
                                       std::make_shared<const std::string>("not a sound at all")};
    EXPECT_EQ(m_Device->Play(broken, {}), -1);
    EXPECT_EQ(m_Device->Play(broken, {}), -1);
    int lines = 0;
    for (const std::string& line : m_Log.Lines())
        lines += line.find("Assets/Game/Sounds/Broken.mp3") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(SdlAudioFallbackTest, WithTheDummyDriverTheGameIsSilentWithOneWarning) {
    // The 1 overwrites any driver set in the environment, unlike the fixture's 0.
    // SdlAudioDevice::Open accepts the dummy driver, whereas OpenAudioDevice answers it with the
    // silent device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    framework::LogCapture log;
    const std::shared_ptr<framework::IAudioDevice> device = backends::OpenAudioDevice();
    EXPECT_NE(std::dynamic_pointer_cast<framework::NullAudioDevice>(device), nullptr);
    // Stops here unless there is exactly one line, which also makes reading Lines()[0] below
    // valid.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("WARNING No audio device"), std::string::npos) << log.Lines()[0];
}

}  // namespace
