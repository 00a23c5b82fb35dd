#pragma once

#include "JobOffer.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/notebook.h>

#include <functional>

/// What the window is opened for.
struct JobWindowKind
{
    wxString title;
    bool locks = false;          ///< a printer or the defaults: keys may be locked against the job's own
    bool presets = false;        ///< a preset may be taken whole
    bool outputProfiles = false; ///< the defaults: they carry the server's output profiles
    bool colorTab = false;       ///< opens on the colour settings
};

/// The job-properties window: the job's settings on three pages, each with its lock, a choice of the
/// server's presets and its factory default, and with the defaults the output profiles.
class JobPropertiesDialog : public wxDialog
{
public:
    JobPropertiesDialog(wxWindow* parent, const JobWindowKind& kind, JobDataDocument& document, JobOffer offer);

    /// Writes what the operator changed, so that everything else goes back exactly as it came.
    bool TransferDataFromWindow() override;

    static constexpr auto FactoryDefault = "FACTORYDEFAULT";
    static constexpr auto ServerPreset = "SERVER";

private:
    struct Field
    {
        JobRow row;
        std::function<wxString()> read;
        std::function<void(const wxString&)> show;
        wxCheckBox* lock = nullptr;
        wxString first;
        bool lockedAtFirst = false;
    };
    struct ProfileField
    {
        wxString space;
        wxChoice* choice;
    };
    /// What the preset choice stands for.
    enum class Origin
    {
        AsItCame,
        Factory,
        Preset,
        Custom
    };

    wxWindow* MakePage(JobTab tab);
    void AddField(wxWindow& page, wxSizer& grid, const JobRow& row);
    wxWindow* MakeTextField(wxWindow& page, Field& field);
    wxWindow* MakeChoice(wxWindow& page, Field& field);
    void AddOutputProfiles(wxWindow& page, wxSizer& column);
    wxSizer* MakePresetRow();
    wxString FirstPresetText() const;

    void OnPreset(wxCommandEvent&);
    void OnEdited(wxCommandEvent& event);
    /// Every field at its factory default, then the preset's values and locks over them.
    void ShowPreset(const JobPreset* preset);
    void ShowCustom();

    void WriteValues();
    void WriteLocks();
    void WriteOrigin();

    const JobWindowKind m_kind;
    JobDataDocument& m_document;
    const JobOffer m_offer;
    wxNotebook* m_pages = nullptr;
    wxChoice* m_preset = nullptr;
    std::vector<Field> m_fields;
    std::vector<ProfileField> m_profiles;
    Origin m_origin = Origin::AsItCame;
    wxString m_presetName;
};
