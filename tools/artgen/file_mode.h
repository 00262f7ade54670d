#pragma once
#include <QFileDevice>

// Every file the generator writes is readable by everyone: the game may be
// run from the build folder by another user than the one who built it. The
// mode is set outright, since neither the builder's umask nor the GIF
// library (which creates its files 0600) should decide it.
inline constexpr QFileDevice::Permissions kGeneratedFileMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
