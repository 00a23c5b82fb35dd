// The job-properties plug-in: edits the keys and values of a job-properties document.

#include "server/GeneralState.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/JobDataDocument.h>
#include <orvane/ui/ButtonRow.h>

#include <wx/wx.h>

#include <algorithm>

namespace
{

constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int FieldWidth = 240;
constexpr int MaximumListHeight = 420;
constexpr int ScrollStep = 12;

struct Row
{
    JobDataDocument::Property property;
    wxString label;
    wxArrayString choices; ///< none: any text will do
};

/// What the server offers, at its defaults.
std::vector<Row> OfferedRows(const HalvoServer* server)
{
    std::vector<Row> rows;
    for (const Json::Value& offer :
         server ? server->Data().Get(GeneralDocument::JobProperties) : Json::Value())
    {
        rows.push_back({{JobDataDocument::Section::Job, TextOf(offer["Key"]), TextOf(offer["Default"])},
                        TextOf(offer["Label"]),
                        {}});
        for (const Json::Value& choice : offer["Choices"])
            rows.back().choices.push_back(TextOf(choice));
    }
    return rows;
}

/// The offered rows with the document's values, then the document's other keys.
std::vector<Row> RowsOf(const JobDataDocument& document, const HalvoServer* server)
{
    std::vector<Row> rows = OfferedRows(server);
    for (const JobDataDocument::Property& property : document.Properties())
    {
        const auto known = std::ranges::find_if(rows, [&](const Row& row) {
            return row.property.section == property.section && row.property.key.IsSameAs(property.key, false);
        });
        if (known == rows.end())
            rows.push_back({property, property.key, {}});
        else
            known->property = property;
    }
    return rows;
}

class JobPropertiesDialog : public wxDialog
{
public:
    JobPropertiesDialog(wxWindow* parent, const wxString& title, JobDataDocument& document,
                        const HalvoServer* server)
        : wxDialog(parent, wxID_ANY, title), m_document(document), m_list(new wxScrolledWindow(this))
    {
        SetBackgroundColour(GetTheme("Dialog").background);
        auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(Gap, Gap)));
        for (const Row& row : RowsOf(document, server))
            AddRow(*grid, row);

        auto* page = new wxBoxSizer(wxVERTICAL);
        page->Add(grid, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
        m_list->SetSizer(page);
        m_list->SetScrollRate(0, FromDIP(ScrollStep));
        m_list->SetMinSize(
            {page->GetMinSize().x, std::min(page->GetMinSize().y, FromDIP(MaximumListHeight))});

        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(m_list, wxSizerFlags(1).Expand());
        column->Add(OkCancelRow(*this),
                    wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
        SetSizerAndFit(column);
        CentreOnParent();
    }

    /// Writes only what the operator has changed, so that everything else goes back exactly as it came.
    bool TransferDataFromWindow() override
    {
        for (const Field& field : m_fields)
        {
            if (field.read() != field.shownAtFirst)
                m_document.Set({field.property.section, field.property.key, field.read()});
        }
        return true;
    }

private:
    struct Field
    {
        JobDataDocument::Property property;
        std::function<wxString()> read;
        wxString shownAtFirst;
    };

    void AddRow(wxSizer& grid, const Row& row)
    {
        auto* label = new wxStaticText(m_list, wxID_ANY, wxControl::EscapeMnemonics(row.label) + ':');
        grid.Add(label, wxSizerFlags().Right().CentreVertical());

        Field field{row.property, {}, {}};
        wxWindow* editor = row.choices.empty() ? MakeTextField(field) : MakeChoice(field, row.choices);
        editor->SetName(row.property.key);
        editor->SetMinSize({FromDIP(FieldWidth), wxDefaultCoord});
        editor->Enable(!m_document.IsLocked(row.property.key));
        grid.Add(editor, wxSizerFlags().Expand());

        field.shownAtFirst = field.read();
        m_fields.push_back(field);
    }

    wxWindow* MakeTextField(Field& field)
    {
        auto* text = new wxTextCtrl(m_list, wxID_ANY, field.property.value);
        field.read = [text] { return text->GetValue(); };
        return text;
    }

    wxWindow* MakeChoice(Field& field, wxArrayString choices)
    {
        if (choices.Index(field.property.value) == wxNOT_FOUND)
            choices.push_back(field.property.value);
        auto* choice = new wxChoice(m_list, wxID_ANY, wxDefaultPosition, wxDefaultSize, choices);
        choice->SetSelection(choices.Index(field.property.value));
        field.read = [choice] { return choice->GetStringSelection(); };
        return choice;
    }

    JobDataDocument& m_document;
    wxScrolledWindow* m_list;
    std::vector<Field> m_fields;
};

long OpenUI(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*, VERSIONEX*, void* data)
{
    auto request = ZAZE_ReqObj::ZAZE_ReqObj_CalleeEx(info->getSessionID(), data);
    auto document = JobDataDocument::Parse(request.Input<wxString>("JPJobDataXML"));
    if (!document)
        return ZAZE_ReqObj::Failed;

    JobPropertiesDialog dialog(request.Input<wxWindow*>("ParentHandle"),
                               request.Input<wxString>("WindowTitle"), *document,
                               HalvoServer::Of(request.Input<ZAZE_DataSource*>("APFDataSource")));
    const bool accepted = dialog.ShowModal() == wxID_OK;
    request.SetOutputParam("JP2ReturnValue", accepted ? "OK" : "Cancel");
    request.SetOutputParam("JPOutJobDataXML", accepted ? document->Text() : wxString());
    // The document holds a password, so it is never written to a file.
    request.SetOutputParam("JPOutDataXMLFile", wxString());
    return 0;
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    return info->registerHandler(info, L"JP2_OpenUI", OpenUI);
}
