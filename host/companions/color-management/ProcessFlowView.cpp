// The colour-management bundle: the way a job's colours take through the server, from its RGB and CMYK
// sources to the output profiles, each a list, with links to the pages where profiles and spot colours are
// kept. It reads everything through the device center's colour-management interface.

#include <orvane/appdata/Themer.h>
#include <orvane/managers/IColorManagement.h>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

// The sizes are in device-independent pixels, so each use goes through FromDIP; where pixels are
// physical and the display is scaled to 150 %, 16 becomes 24.
constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int ListWidth = 200;
constexpr int ListHeight = 160;

// Set up in two steps: the constructor only makes the bare window, Initialize builds the controls,
// and Populate fills them and can be repeated to refresh what is shown.
class ProcessFlow final : public ColorProcessFlowView
{
public:
    // The interface is kept as a reference and not owned, so it must outlive the view and its
    // buttons.
    ProcessFlow(wxWindow* parent, int id, IColorManagementEx& colors)
        : ColorProcessFlowView(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "Process flow"),
          m_colors(colors)
    {
        SetBackgroundColour(GetTheme().background);
    }

    void Initialize() override
    {
        auto* stages = new wxBoxSizer(wxHORIZONTAL);
        m_rgb = AddStage(*stages, _("RGB sources"), "RGB sources");
        m_cmyk = AddStage(*stages, _("CMYK sources"), "CMYK sources");
        m_output = AddStage(*stages, _("Output profiles"), "Output profiles");

        auto* links = new wxBoxSizer(wxHORIZONTAL);
        // Each label is translated, while the second text of the pair is the page's identifier for
        // SwitchView and must stay as it is in every language.
        for (const auto& [label, page] : {std::pair{_("Profiles..."), "Profiles"},
                                          std::pair{_("Spot Colors..."), "SpotColors"},
                                          std::pair{_("Specialty Colors..."), "Specialty Colors"}})
        {
            auto* button = new wxButton(this, wxID_ANY, label);
            // The handler runs long after the loop has ended, so it holds its own copy of the page
            // name.
            button->Bind(wxEVT_BUTTON, [this, page = wxString(page)](wxCommandEvent&) { m_colors.SwitchView(page); });
            links->Add(button, wxSizerFlags().Border(wxRIGHT, FromDIP(Gap)));
        }
        // Empty for now, because its text depends on CanEdit, which Populate asks.
        m_access = new wxStaticText(this, wxID_ANY, {});

        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(stages, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
        column->Add(m_access, wxSizerFlags().Border(wxLEFT | wxRIGHT, FromDIP(Margin)));
        column->Add(links, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
        SetSizer(column);
    }

    // Before Initialize there are no lists to fill, so the call does nothing and still returns 0.
    // Later calls replace the earlier contents rather than add to them.
    long Populate() override
    {
        if (!m_rgb)
            return 0;
        wxArrayString names;
        m_colors.GetRGBProfilesList(names);
        m_rgb->Set(names);
        // The array is used for both lists; cleared, it cannot carry RGB names over into the CMYK
        // list.
        names.clear();
        m_colors.GetCMYKProfilesList(names);
        m_cmyk->Set(names);
        std::vector<OutputProfilesEx> outputs;
        m_colors.GetOutputProfilesList(outputs);
        // Append adds to what is there, so without this a second Populate would show each output
        // profile twice. The two lists above need no such step, as Set replaces their contents.
        m_output->Clear();
        for (const OutputProfilesEx& output : outputs)
            m_output->Append(output.description);
        m_access->SetLabel(m_colors.CanEdit() ? _("You may change the colour settings.")
                                              : _("The colour settings are shown read only."));
        // The access text was empty when the view was first laid out, and its new width has to be
        // taken into account.
        Layout();
        return 0;
    }

    // The view has no input to save, so it never holds the operator back.
    bool OnLeaving() override { return true; }

private:
    // Builds one column, a bold heading above its list. The title is translated for the operator;
    // the name is the fixed window name by which the list can be found. The list belongs to this
    // window, so the returned pointer must not be deleted.
    wxListBox* AddStage(wxSizer& stages, const wxString& title, const wxString& name)
    {
        auto* stage = new wxBoxSizer(wxVERTICAL);
        auto* heading = new wxStaticText(this, wxID_ANY, title);
        heading->SetFont(heading->GetFont().Bold());
        auto* list = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(ListWidth, ListHeight)));
        list->SetName(name);
        stage->Add(heading, wxSizerFlags().Border(wxBOTTOM, FromDIP(Gap)));
        stage->Add(list, wxSizerFlags(1).Expand());
        stages.Add(stage, wxSizerFlags().Border(wxRIGHT, FromDIP(Margin)));
        return list;
    }

    IColorManagementEx& m_colors;
    wxListBox* m_rgb = nullptr;
    wxListBox* m_cmyk = nullptr;
    wxListBox* m_output = nullptr;
    wxStaticText* m_access = nullptr;
};

} // namespace

// Without an interface there is nothing to show, and the result is null. Otherwise the view is a
// child of the parent window, which destroys it.
extern "C" ColorProcessFlowView* GetColorProcessFlowView(wxWindow* parent, int id, IColorManagementEx* colors)
{
    return colors ? new ProcessFlow(parent, id, *colors) : nullptr;
}
