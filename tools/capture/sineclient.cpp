// The yardstick for the capture check: the simplest PortAudio client there is, a 440 Hz sine
// computed in the callback on the default device, with the engine's buffer size and latency
// and nothing asked of the scheduler. What it suffers on a route and a load is what the route
// and the load do to any client.
//
//   dunmo_capture_sineclient [seconds]

#include <portaudio.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

struct Sine {
    double phase = 0.0;
    unsigned long underflows = 0;
};

int callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
             PaStreamCallbackFlags flags, void* data) {
    auto* sine = static_cast<Sine*>(data);
    if (flags & paOutputUnderflow)
        ++sine->underflows;
    auto* out = static_cast<float*>(output);
    for (unsigned long i = 0; i < frames; ++i) {
        const auto x = static_cast<float>(0.5 * std::sin(sine->phase));
        out[2 * i] = out[2 * i + 1] = x;
        sine->phase = std::fmod(sine->phase + 2.0 * std::numbers::pi * 440.0 / 44100.0,
                                2.0 * std::numbers::pi);
    }
    return paContinue;
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (Pa_Initialize() != paNoError)
        return 1;
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    const PaDeviceInfo* info = device == paNoDevice ? nullptr : Pa_GetDeviceInfo(device);
    if (!info) {
        std::fprintf(stderr, "no sound device\n");
        return 1;
    }
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = 2;
    parameters.sampleFormat = paFloat32;
    parameters.suggestedLatency = std::fmax(info->defaultHighOutputLatency, 0.1);
    Sine sine;
    PaStream* stream = nullptr;
    if (Pa_OpenStream(&stream, nullptr, &parameters, 44100, 1024, paNoFlag, &callback, &sine) !=
            paNoError ||
        Pa_StartStream(stream) != paNoError) {
        std::fprintf(stderr, "the device did not open\n");
        return 1;
    }
    Pa_Sleep(static_cast<long>(seconds * 1000));
    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    Pa_Terminate();
    std::printf("{\"dance\": 0, \"hz\": 440.0, \"amplitude\": 0.5, \"gain\": 1.0, \"speed\": 1.0, "
                "\"source_seconds\": %.4f}\n",
                seconds);
    std::fprintf(stderr, "underflows reported by PortAudio: %lu\n", sine.underflows);
    return 0;
}
