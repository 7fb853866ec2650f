/*
 * Offers ready-made voices for songs; each call returns an Instrument by value, so callers may
 * change theirs without affecting others.
 */
#pragma once

#include "content/modelling/Sequencer.h"

namespace Content::Sounds::Instruments {

using Synth::Instrument;

Instrument Kick();
Instrument Snare();
Instrument Rim();
Instrument Hat();
Instrument Cymbal();

Instrument RoundBass();
Instrument SawBass();

Instrument Pad();
Instrument Keys();
Instrument Guitar();
Instrument Pluck();

Instrument Lead();
Instrument Brass();
Instrument Flute();
Instrument Bell();

}
