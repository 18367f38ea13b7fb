#pragma once

// <windows.h> for the platform code that calls Win32 itself: without the min and max
// macros that would clash with std::min and std::max, and without the rarely used
// parts that slow every build.

#include <QtGlobal>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
