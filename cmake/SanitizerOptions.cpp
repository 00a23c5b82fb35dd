// What the leak checker is to overlook in the toolkit and the system. Linked into every program of the
// sanitizer build. A name here hides every leak allocated below it, so none may be one that calls our code.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:^g_malloc$\n" // the toolkit loses a format's name in each drag; the stack shows only this much
           "leak:__argz_add_sep\n"; // the C library's newlocale() loses its copy of LOCPATH
}

extern "C" const char* __asan_default_options()
{
    // The checker's guess at the thread-local blocks of loaded libraries can crash it with this C library.
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
