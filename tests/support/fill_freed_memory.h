#pragma once

// Included once by a test program whose slots delete widgets that Qt's own code may still
// be using. Qt is not instrumented: under the address sanitizer its reads of a freed
// widget go unseen while the freed memory still holds the old bytes. Scribbled over, as
// reused memory would be, they go wrong at once.

#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_FILL_FREED_MEMORY
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_FILL_FREED_MEMORY
#endif
#endif

#ifdef ORVANE_FILL_FREED_MEMORY
extern "C" const char* __asan_default_options()
{
    return "max_free_fill_size=1048576:free_fill_byte=190";
}
#endif
