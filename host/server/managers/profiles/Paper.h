#pragma once

#include "server/Store.h"

#include <orvane/managers/PaperSourceInfo.h>

#include <wx/arrstr.h>

/// The paper sizes and input trays that a server prints its test pages on: the document "paper".
class Paper
{
public:
    explicit Paper(const Store& store) : m_document(store.Get("paper")) {}

    wxArrayString SizeKeys() const { return Column("sizes", "key"); }
    wxArrayString SizeTexts() const { return Column("sizes", "text"); }
    wxArrayString TrayKeys() const { return Column("trays", "key"); }
    wxArrayString TrayTexts() const { return Column("trays", "text"); }
    std::vector<PaperSourceInfo> TrayRecords() const;

    /// Of a size or a tray; empty when there is none.
    wxString DisplayText(const wxString& key) const;
    /// The reverse; anything that is not a display text is given back as it is.
    wxString KeyOf(const wxString& text) const;

private:
    wxArrayString Column(const char* list, const char* member) const;
    wxString LookUp(const char* known, const wxString& value, const char* wanted) const;

    const Json::Value m_document;
};
