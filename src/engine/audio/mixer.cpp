/*
 * Gives each playing a slot, which `render` mixes buffer by buffer until the voice is over. The
 * main thread fills a free slot and sets `in_use`; the sound thread clears it again. Stopping,
 * volume and pitch are only noted in atomics, and `mix` turns them into glides. After the voices
 * come the limiter and then the clock.
 */
#include "engine/audio/mixer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace zuv {

Voice Mixer::play(const Playback& playback, SampleTime start) {
    const auto slot = std::ranges::find_if(slots_, [](const Slot& each) { return !each.in_use; });
    if (!playback.clip || playback.clip->length() == 0 || slot == slots_.end()) {
        return {};
    }
    slot->stopped = false;
    slot->volume = playback.volume;
    slot->pitch = playback.pitch;
    // Counts from 1, so a default `Voice`, with serial 0, never matches a slot in use.
    slot->serial = ++voices_played_;
    // A finished slot keeps its clip until this line, so its memory is never released in `render`.
    // Until then `ClipLibrary::forget_unused` sees it as held.
    slot->clip = playback.clip;
    slot->group = playback.group;
    slot->loop = playback.loop;
    slot->start = start;
    slot->started = false;
    // Must come last: from here on the sound thread reads the slot, and set earlier it could mix a
    // half-filled one.
    slot->in_use = true;
    return {static_cast<std::size_t>(slot - slots_.begin()), slot->serial};
}

void Mixer::stop(Voice voice) {
    if (is_playing(voice)) {
        slots_[voice.slot].stopped = true;
    }
}

bool Mixer::is_playing(Voice voice) const {
    const Slot& slot = slots_[voice.slot];
    // The serial tells an old voice from a newer one that has taken over its slot.
    return slot.serial == voice.serial && slot.in_use && !slot.stopped;
}

void Mixer::set_volume(Voice voice, float volume) {
    if (is_playing(voice)) {
        slots_[voice.slot].volume = volume;
    }
}

void Mixer::set_pitch(Voice voice, float pitch) {
    if (is_playing(voice)) {
        slots_[voice.slot].pitch = pitch;
    }
}

MixerGroup Mixer::group(std::string_view name, MixerGroup parent) {
    for (std::size_t index = 0; index < group_count_; ++index) {
        if (groups_[index].name == name) {
            return static_cast<MixerGroup>(index);
        }
    }
    if (group_count_ == max_groups) {
        spdlog::error("The mixer has no room for the group {}", name);
        return parent;
    }
    groups_[group_count_].name = name;
    groups_[group_count_].parent = parent;
    return static_cast<MixerGroup>(group_count_++);
}

void Mixer::set_volume_db(MixerGroup group, float decibels) {
    // At -20 dB the gain is 0.1. At `silent_db` the formula would still leave 0.0001, hence the
    // plain 0.
    groups_[static_cast<std::size_t>(group)].gain = decibels > silent_db ? std::pow(10.0F, decibels / 20) : 0;
}

void Mixer::render(std::span<float> interleaved_stereo) {
    std::ranges::fill(interleaved_stereo, 0.0F);
    for (Slot& slot : slots_) {
        if (slot.in_use && !mix(slot, interleaved_stereo)) {
            slot.in_use = false;
        }
    }
    limiter_.process(interleaved_stereo);
    // Moved only after the mixing, as `mix` measures each start from the first sample of this
    // buffer.
    clock_ += std::ssize(interleaved_stereo) / stereo;
}

float Mixer::gain_of(MixerGroup group) const {
    const Group& own = groups_[static_cast<std::size_t>(group)];
    return own.gain * (group == MixerGroup::master ? 1 : gain_of(own.parent));
}

bool Mixer::mix(Slot& slot, std::span<float> interleaved_stereo) const {
    const bool stopped = slot.stopped;
    const float gain = stopped ? 0 : slot.volume * gain_of(slot.group);
    // In this order a pitch that is not a number counts as 0 too, and the playhead stays inside its clip.
    const float pitch = std::max(0.0F, slot.pitch.load());

    if (!slot.started) {
        // With the clock at 1000, a start at 1100 and 512 samples per channel to fill, the wait is
        // 100 and the clip enters at float 200. A wait of 512 or more leaves the slot for a later
        // buffer.
        const SampleTime wait = std::max<SampleTime>(slot.start - clock_, 0);
        if (stopped || wait >= std::ssize(interleaved_stereo) / stereo) {
            return !stopped;
        }
        interleaved_stereo = interleaved_stereo.subspan(wait * stereo);
        // A seamless loop begins in the middle of its waves, so it needs a fade where other clips bring their own.
        slot.playhead = {Glide(slot.loop ? 0 : gain), Glide(pitch)};
        slot.started = true;
    }
    slot.playhead.gain.aim_at(gain);
    slot.playhead.pitch.aim_at(pitch);
    const bool has_more = slot.playhead.mix(*slot.clip, slot.loop, interleaved_stereo);
    // A stopped voice keeps its slot until its gain has glided to 0; ending it at once would
    // click.
    return has_more && !(stopped && slot.playhead.gain.value() == 0);
}

} // namespace zuv
