#pragma once

#include <orvane/managers/Profile.h>
#include <wx/scrolwin.h>

#include <array>

class wxStaticText;

/// The facts of the selected profile, as captions and values.
class ProfileDetailsPanel : public wxScrolledWindow
{
public:
    explicit ProfileDetailsPanel(wxWindow* parent);

    /// That generation of servers has no labels in the driver.
    void SetTarvo3Server(bool tarvo3);
    void SetAllFields(const stProfile& profile, const wxString& calibrationText,
                      const wxString& deviceClassText);
    void ClearAllFields();

private:
    enum Field
    {
        Description,
        LabelInDriver,
        Type,
        DeviceClass,
        Calibration,
        Version,
        Created,
        Modified,
        Copyright,
        FieldCount
    };

    struct Row
    {
        wxStaticText* caption = nullptr;
        wxStaticText* value = nullptr;
    };

    void SetValue(Field field, const wxString& text);
    void SetWrapped(Field field, const wxString& text);
    void UpdateChildren();

    std::array<Row, FieldCount> m_rows;
};
