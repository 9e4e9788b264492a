#include "audio/portaudiooutput.h"

#include "audio/audioformat.h"
#include "audio/flushtozero.h"
#include "audio/outputdevices.h"
#include "audio/quietstandarderror.h"
#include "audio/realtimepriority.h"
#include "audio/rendertarget.h"

#include <pa_linux_alsa.h>
#include <portaudio.h>

#include <algorithm>

namespace {
// The callback should be asked often enough that a change is heard within one buffer, and the
// device should hold enough to cover a busy desktop's scheduling hiccups.
constexpr unsigned long framesPerBuffer = 1024;
constexpr double minimumLatencySeconds = 0.1;
// A change is heard after the music rendered ahead, one callback and the device's buffer.
static_assert(framesPerBuffer <= RenderAhead::aheadFrames / 2,
              "the callback must find a whole buffer rendered ahead");
static_assert(static_cast<double>(RenderAhead::aheadFrames + framesPerBuffer) /
                          AudioFormat::sampleRate +
                      minimumLatencySeconds <=
                  0.2,
              "a tempo key must be heard within 0.2 s");
} // namespace

PortAudioOutput::PortAudioOutput(RenderTarget& target, QString deviceName)
    : target_(target), deviceName_(std::move(deviceName)) {}

PortAudioOutput::~PortAudioOutput() {
    stop();
}

bool PortAudioOutput::start() {
    if (stream_)
        return true;
    QuietStandardError quiet;
    // The threads the sound system starts for the stream inherit real-time priority; this
    // thread is put back as it was when start() returns.
    RealtimePriority::Scope raised(RealtimePriority::soundSystemPriority);
    if (!initialised_) {
        // Initialising again rescans the devices, so a speaker plugged in meanwhile is found.
        if (Pa_Initialize() != paNoError)
            return false;
        initialised_ = true;
    }
    const PaDeviceIndex device = OutputDevices::portAudioIndex(deviceName_);
    const PaDeviceInfo* info = device < 0 ? nullptr : Pa_GetDeviceInfo(device);
    if (!info) {
        stop();
        return false;
    }
    const double latency = std::max(info->defaultHighOutputLatency, minimumLatencySeconds);
    bool opened = false;
    for (const int rate :
         OutputDevices::openingRates(deviceName_.isEmpty(), info->defaultSampleRate)) {
        opened = openAt(device, latency, rate);
        if (opened)
            break;
    }
    if (!opened) {
        stop();
        return false;
    }
    // The callback thread runs first-in first-out above every ordinary thread where the system
    // allows it (PortAudio falls back to normal scheduling where it does not), so that a busy
    // machine does not starve the device.
    if (info->hostApi == Pa_HostApiTypeIdToHostApiIndex(paALSA))
        PaAlsa_EnableRealtimeScheduling(stream_, 1);
    stopping_.store(false, std::memory_order_release);
    ended_.store(false, std::memory_order_release);
    Pa_SetStreamFinishedCallback(stream_, &PortAudioOutput::streamEnded);
    ahead_->start();
    if (Pa_StartStream(stream_) != paNoError) {
        stop();
        return false;
    }
    const PaStreamInfo* streamInfo = Pa_GetStreamInfo(stream_);
    latency_ = streamInfo ? streamInfo->outputLatency : latency;
    const PaHostApiInfo* api = Pa_GetHostApiInfo(info->hostApi);
    description_ = QString::fromUtf8(info->name);
    if (api)
        description_ += QStringLiteral(" (%1)").arg(QString::fromUtf8(api->name));
    description_ += QStringLiteral(" at %1 Hz").arg(sampleRate_);
    return true;
}

bool PortAudioOutput::openAt(int deviceIndex, double suggestedLatency, int rate) {
    PaStreamParameters parameters{};
    parameters.device = deviceIndex;
    parameters.channelCount = AudioFormat::channels;
    parameters.sampleFormat = paFloat32;
    parameters.suggestedLatency = suggestedLatency;
    std::unique_ptr<OutputResampler> resampler;
    if (OutputResampler::needed(rate)) {
        resampler = std::make_unique<OutputResampler>(target_, rate);
        if (!resampler->valid())
            return false;
    }
    PaStream* stream = nullptr;
    if (Pa_OpenStream(&stream, nullptr, &parameters, rate, framesPerBuffer, paNoFlag,
                      &PortAudioOutput::callback, this) != paNoError)
        return false;
    stream_ = stream;
    resampler_ = std::move(resampler);
    ahead_ = std::make_unique<RenderAhead>(resampler_ ? static_cast<RenderTarget&>(*resampler_)
                                                      : target_);
    sampleRate_ = rate;
    return true;
}

void PortAudioOutput::stop() {
    if (stream_) {
        stopping_.store(true, std::memory_order_release);
        // Aborting does not wait for the device to play out its buffer, which a device that
        // has gone away would never do.
        Pa_AbortStream(stream_);
        Pa_CloseStream(stream_);
        stream_ = nullptr;
    }
    // The stream is closed: nothing reads what is rendered ahead any more.
    ahead_.reset();
    resampler_.reset();
    sampleRate_ = 0;
    if (initialised_) {
        Pa_Terminate();
        initialised_ = false;
    }
}

int PortAudioOutput::callback(const void*, void* output, unsigned long frames,
                              const PaStreamCallbackTimeInfo*, unsigned long statusFlags,
                              void* self) {
    enableFlushToZero();
    auto* device = static_cast<PortAudioOutput*>(self);
    // The device played silence since the last call: a gap that was heard.
    if (statusFlags & paOutputUnderflow)
        device->target_.outputUnderrun();
    device->ahead_->render(static_cast<float*>(output), static_cast<int>(frames));
    return paContinue;
}

void PortAudioOutput::streamEnded(void* self) {
    auto* output = static_cast<PortAudioOutput*>(self);
    if (!output->stopping_.load(std::memory_order_acquire))
        output->ended_.store(true, std::memory_order_release);
}
