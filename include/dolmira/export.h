#pragma once

// Marks the declarations a shared build of the library exports; everything else stays hidden.
#if defined(_WIN32)
#define DOLMIRA_API
#else
#define DOLMIRA_API __attribute__((visibility("default")))
#endif
