#pragma once

// The addresses of a server's web pages. A `locale` is a canonical name such as "de_DE", or empty.

#include <wx/string.h>

wxString GetConfigureURL(const wxString& address, const wxString& locale);
wxString GetInitialSetupURL(const wxString& address, const wxString& locale);
wxString GetBackupAndRestoreURL(const wxString& address, const wxString& locale);
wxString GetSystemRestoreURL(const wxString& address, const wxString& locale);
