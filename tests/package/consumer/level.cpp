// Built into a consumer of the package beside the client, at the level that
// the consumer asks for, HANDLE_CONSUMER_LEVEL: it does not compile if
// anything, such as a requirement that the package carried, built it at
// another level.
#if HANDLE_CONSUMER_LEVEL == 98
#define HANDLE_AT_THE_LEVEL (__cplusplus == 199711L)
#elif HANDLE_CONSUMER_LEVEL == 11
#define HANDLE_AT_THE_LEVEL (__cplusplus == 201103L)
#elif HANDLE_CONSUMER_LEVEL == 14
#define HANDLE_AT_THE_LEVEL (__cplusplus == 201402L)
#elif HANDLE_CONSUMER_LEVEL == 17
#define HANDLE_AT_THE_LEVEL (__cplusplus == 201703L)
#elif HANDLE_CONSUMER_LEVEL == 20
#define HANDLE_AT_THE_LEVEL (__cplusplus == 202002L)
#elif HANDLE_CONSUMER_LEVEL == 23
// Before the standard was final, compilers gave C++23 values above C++20's.
#define HANDLE_AT_THE_LEVEL (__cplusplus > 202002L)
#else
#error "HANDLE_CONSUMER_LEVEL must be 98, 11, 14, 17, 20 or 23"
#endif

#if !HANDLE_AT_THE_LEVEL
#error "the consumer is not built at the language level that it asks for"
#endif
