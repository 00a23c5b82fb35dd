#pragma once

#include <orvane/framework/Request.h>

#include <wx/string.h>

/// What the paper in a tray and an entry of the paper catalogue have in common. In a request, a description
/// is a set of flat values named "<prefix>_<key>".
class BaseMediaDescription
{
public:
    virtual ~BaseMediaDescription() = default;
    /// Resets every field.
    virtual void Init() {}

    /// Reads the weight from texts such as "80", "80 gsm" or "90-100". False for an empty text.
    bool SetWeightFromString(const wxString& text);

    /// Names a size of `x` by `y` points in `unit`: "Inches", "Millimeters" or else points.
    static bool MakeCustomMediaSizeName(const wxString& unit, float x, float y, wxString& name,
                                        wxString& unitOut);
    /// Reads "<label>: <x> <y>".
    static bool ParseCustomMediaSize(wxString text, float* x, float* y);
    static bool MediaSizeContainsFeed(const wxString& size);
    /// Gives `text` trimmed at both ends, and trims the argument itself at its end.
    static wxString StripWhiteSpace(wxString& text);

    wxString m_mediaType;
    int m_weight = 0; ///< 0 when unknown
    wxString m_weightText;
    wxString m_colour;
    wxString m_size; ///< may itself name the feed
    int m_dimX = 0;
    int m_dimY = 0;
    wxString m_dimUnit;
    wxString m_feedDirection;
};

/// The paper that is loaded in a tray.
class MediaDescription : public BaseMediaDescription
{
public:
    void Init() override { *this = {}; }

    /// An absent value reads as 0 or empty. False for a null request.
    bool GetFromRequest(const ZAZE_ReqObj* request, const wxString& prefix);
    bool AddToRequest(ZAZE_ReqObj* request, const wxString& prefix) const;
    /// A one-line summary.
    bool MakeMediaString(wxString& summary) const;

    /// Compares identity, not the fields.
    bool operator==(const MediaDescription& other) const { return this == &other; }

    /// Splits a text of three or four comma-separated pieces; of three, `second` gets none.
    static bool OemUnpackMedia(const wxString& packed, wxString& first, wxString& second, wxString& third,
                               wxString& fourth);
    /// Splits "<tray>, Duplex On". `duplex` is -1 when the text says nothing of it.
    static bool OemUnpackTray(const wxString& packed, wxString& trayName, long& duplex);

    wxString m_trayName;
    wxString m_trayDescription;
    bool m_duplex = false;
};

/// An entry as the paper catalogue hands it out.
struct PaperCatalogEntryMediaDesc
{
    wxString weight;
    wxString productId;
    wxString thickness;
    wxString colour;
    wxString size;
    wxString mediaType;
    wxString dimUnit;
    wxString feedDirection;
};

/// An entry of the paper catalogue.
class PaperDescription : public BaseMediaDescription
{
public:
    static constexpr int UnknownId = -1;

    void Init() override { *this = {}; }

    /// An absent value reads as 0 or empty. False for a null request.
    bool GetFromRequest(const ZAZE_ReqObj* request, const wxString& prefix);
    bool AddToRequest(ZAZE_ReqObj* request, const wxString& prefix) const;
    /// A one-line summary.
    bool MakeMediaString(wxString& summary) const;

    /// False, with the id unknown, unless `text` is a whole number.
    bool SetMIDFromString(const wxString& text);
    bool SetFromPaperCatalogEntry(const PaperCatalogEntryMediaDesc& entry);

    /// Compares name, id, type, weight, size and feed.
    bool operator==(const PaperDescription& other) const;

    wxString m_paperName;
    int m_mid = UnknownId; ///< the catalogue's id
    wxString m_thickness;
    wxString m_productId;
    wxString m_brand;
    wxString m_assignedTray;
};
