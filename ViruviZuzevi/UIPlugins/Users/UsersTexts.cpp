#include "UIPlugins/Users/UsersTexts.h"

#include <wx/intl.h>

#include <array>

namespace
{

struct Privilege
{
    const char* key;
    const char* listText;
    const char* staticText;
};

const std::array<Privilege, 6>& Privileges()
{
    static const std::array<Privilege, 6> privileges{{
        {"AUTH_RIGHT_PRINT_COLOR", wxTRANSLATE("Print in Color and B&W"), wxTRANSLATE("Print in Color and B&&W")},
        {"AUTH_RIGHT_PRINT", wxTRANSLATE("Print in B&W"), wxTRANSLATE("Print in B&&W")},
        {"AUTH_RIGHT_MAILBOX", wxTRANSLATE("Halvo Mailbox"), wxTRANSLATE("Halvo Mailbox")},
        {"AUTH_RIGHT_CREATE_PRESET", wxTRANSLATE("Create Server Presets"), wxTRANSLATE("Create Server Presets")},
        {"AUTH_RIGHT_MANAGE_WORKFLOW", wxTRANSLATE("Manage Workflows"), wxTRANSLATE("Manage Workflows")},
        {"AUTH_RIGHT_CALIBRATE", wxTRANSLATE("Calibration"), wxTRANSLATE("Calibration")},
    }};
    return privileges;
}

} // namespace

wxString PrivilegeText(const wxString& key, PrivilegeShownIn where)
{
    for (const Privilege& privilege : Privileges())
    {
        if (key == privilege.key)
            return wxGetTranslation(where == PrivilegeShownIn::List ? privilege.listText : privilege.staticText);
    }
    return where == PrivilegeShownIn::List ? key : Literally(key);
}

wxString GroupUserCountText(unsigned long users)
{
    return users == 1 ? wxString::Format(_("(%lu User)"), users) : wxString::Format(_("(%lu Users)"), users);
}

wxString CombinedCountText(unsigned long local, unsigned long ldap)
{
    return wxString::Format("%llu (%s + %s)", static_cast<unsigned long long>(local) + ldap,
                            wxString::Format(_("%lu Local"), local), wxString::Format(_("%lu LDAP"), ldap));
}

wxString DisplayNameOf(const stUserInfo& user)
{
    const wxString name = user.firstName + ' ' + user.lastName;
    return name == " " ? user.accountName : name;
}

wxString BuiltInAccountName(const wxString& displayName, const wxString& account)
{
    const auto is = [&](const char* builtIn) {
        return displayName.IsSameAs(builtIn, false) || account.IsSameAs(builtIn, false);
    };
    if (is("admin"))
        return _("Administrator");
    if (is("operator"))
        return _("Operator");
    if (is("guest"))
        return _("Guest");
    return {};
}

wxString Literally(const wxString& text)
{
    wxString shown = text;
    shown.Replace("&", "&&");
    return shown;
}
