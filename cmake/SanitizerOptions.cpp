// What the leak checker is to overlook in the toolkit and the system. Linked into every program of the
// sanitizer build. A name here hides every leak allocated below it, so none may be a function of ours.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
