#pragma once

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/translation.h>

/// OK, which is the default, and Cancel, in the order that all our dialogs have.
inline wxSizer* OkCancelRow(wxWindow& dialog)
{
    constexpr int Gap = 8;
    auto* ok = new wxButton(&dialog, wxID_OK, _("OK"));
    ok->SetDefault();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(ok, wxSizerFlags().Border(wxRIGHT, dialog.FromDIP(Gap)));
    row->Add(new wxButton(&dialog, wxID_CANCEL, _("Cancel")));
    return row;
}
