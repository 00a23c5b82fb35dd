/*
 * Loads one control bar through the link while the dialog is being built, lets the operator change
 * it, and sends it back on OK. The constructor makes the read request, fills the controls from the
 * answer and keeps the job items, whose order the check list repeats. OnOK() turns the controls
 * into a save request and ends the dialog only when the server takes it. A null answer, or one
 * with a refusal, leaves the dialog unready after reading and open after saving.
 */
#include "EditorDialog.h"

#include <orvane/appdata/JsonTexts.h>
#include <orvane/managers/ControlBarManager.h>

#include <orvane/ui/ScreenFit.h>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

/// The first of "name", "name 2", ... that no bar has.
wxString FreeName(const wxString& name, const Json::Value& names)
{
    // Ignores case, so an existing "new control bar" also blocks "New Control Bar".
    const auto taken = [&](const wxString& candidate) {
        for (const Json::Value& existing : names)
        {
            if (TextOf(existing).IsSameAs(candidate, false))
                return true;
        }
        return false;
    };
    wxString candidate = name;
    // Each try starts from the plain name: with "New Control Bar" and "New Control Bar 2" taken,
    // the loop stops at "New Control Bar 3".
    for (int number = 2; taken(candidate); ++number)
        candidate = wxString::Format("%s %d", name, number);
    return candidate;
}

/// What the operator is told of a refusal: the reason that the server gave, or that it gave none.
wxString ReadRefusal(const Json::Value& answer)
{
    const wxString reason = TextOf(answer[BarEditorRequest::Refused]);
    return reason.empty() ? _("The server did not say why.") : reason;
}

} // namespace

EditorDialog::EditorDialog(wxSize size, const wxString& state, const wxString& bar, const wxString& copyName,
                           Link link)
    : wxDialog(nullptr, wxID_ANY, _("Control Bar Editor"), wxDefaultPosition, size,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_link(std::move(link)), m_original(bar)
{
    Json::Value read;
    read["Action"] = BarEditorRequest::Read;
    read["Bar"] = JsonOf(bar);
    const Json::Value answer = m_link(read);
    const bool refused = answer.isObject() && answer.isMember(BarEditorRequest::Refused);
    // With no bar to load, the answer may lack "Bar"; otherwise the bar must be in it.
    m_ready = answer.isObject() && !refused && (bar.empty() || answer["Bar"].isObject());
    if (refused)
        m_whyNotReady = ReadRefusal(answer);
    // After a null answer these lookups give null as well, so the constructor runs to its end
    // without bar data.
    m_items = answer["JobItems"];
    const Json::Value& loaded = answer["Bar"];

    wxString name = TextOf(loaded["name"]);
    if (state == "Duplicate")
        name = copyName;
    else if (state != "Edit")
        name = FreeName(_("New Control Bar"), answer["Names"]);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxString title = state == "Edit" ? _("Edit a control bar") : state == "Duplicate" ? _("Duplicate a control bar") : _("New control bar");
    sizer->Add(new wxStaticText(this, wxID_ANY, title), 0, wxALL, FromDIP(10));
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Name:")), 0, wxLEFT | wxRIGHT, FromDIP(10));
    m_name = new wxTextCtrl(this, wxID_ANY, name);
    m_name->Enable(state != "Edit");
    sizer->Add(m_name, 0, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Color bar file:")), 0, wxLEFT | wxRIGHT, FromDIP(10));
    m_file = new wxTextCtrl(this, wxID_ANY, TextOf(loaded["colorBarFile"]));
    sizer->Add(m_file, 0, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(new wxStaticText(this, wxID_ANY, _("Job information:")), 0, wxLEFT | wxRIGHT, FromDIP(10));
    m_list = new wxCheckListBox(this, wxID_ANY);
    for (const Json::Value& item : m_items)
    {
        // The rows keep the order of m_items, by which OnOK() finds the key of a ticked row.
        const unsigned row = m_list->Append(TextOf(item["text"]));
        for (const Json::Value& own : loaded["jobItems"])
        {
            if (own["key"] == item["key"] && own["selected"].asBool())
                m_list->Check(row);
        }
    }
    sizer->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(10));
    SetSizer(sizer);
    SetSize(FromDIP(size));
    CentreOnScreen();
    // The size that the caller asks for is a wish: on a small screen the list takes what is left.
    KeepToScreen(*this);
    Bind(wxEVT_BUTTON, &EditorDialog::OnOK, this, wxID_OK);
}

void EditorDialog::OnOK(wxCommandEvent&)
{
    Json::Value bar;
    bar["name"] = JsonOf(m_name->GetValue().Strip(wxString::both));
    bar["colorBarFile"] = JsonOf(m_file->GetValue());
    // Starts as an empty array, so that a bar with nothing ticked is sent as [] and not as null.
    Json::Value& selected = bar["jobItems"] = Json::arrayValue;
    for (unsigned row = 0; row < m_list->GetCount() && row < m_items.size(); ++row)
    {
        if (m_list->IsChecked(row))
            selected.append(m_items[row]["key"]);
    }
    Json::Value save;
    save["Action"] = BarEditorRequest::Save;
    save["Bar"] = bar;
    // The request does not carry the state, only the name of the bar that the dialog was given to
    // load, for an edit and a duplicate alike.
    if (!m_original.empty())
        save["Original"] = JsonOf(m_original);
    // A blank name is not sent. Its null answer takes the same path as a refused login, so the
    // message gives no reason.
    const Json::Value answer = m_name->GetValue().Strip(wxString::both).empty() ? Json::Value() : m_link(save);
    if (!answer.isObject() || answer.isMember(BarEditorRequest::Refused))
    {
        // The edits stay, so that the operator can try again once the server lets the change through.
        wxString text = _("The control bar could not be saved.");
        if (answer.isObject())
            text << ' ' << ReadRefusal(answer);
        wxMessageBox(text, GetTitle(), wxOK | wxICON_ERROR, this);
        return;
    }
    EndModal(wxID_OK);
}
