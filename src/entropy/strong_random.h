#pragma once
#include "cards/keystream.h"
#include "cards/random.h"

// The operating system's entropy behind the rules' generators. The rules take
// their key source from the caller, so they stay free of system calls; the
// game and its tools get a strong generator here.

// 256 bits from the operating system's entropy source (getrandom, or
// /dev/urandom where that is missing). Each call reads new bits.
Random::Seed osEntropySeed();

// A keystream keyed, and regularly keyed again, from the operating system.
// Throws when the system gives no bits for the first key.
Keystream osKeystream();

// The table's generator for real play: strong, over osKeystream().
Random strongRandom();
