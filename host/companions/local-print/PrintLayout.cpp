#include "PrintLayout.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

namespace
{

// A4 in points, and the layout on it.
constexpr double PageWidth = 595.28;
constexpr double PageHeight = 841.89;
constexpr double Margin = 56;
constexpr double TitleSize = 16;
constexpr double TextSize = 10;
constexpr double LineHeight = 15;
constexpr double HeaderHeight = 60;
constexpr double FooterHeight = 30;

int RowsPerPage()
{
    return static_cast<int>((PageHeight - 2 * Margin - HeaderHeight - FooterHeight) / LineHeight);
}

std::string TextAt(const Json::Value& data, const std::string& key)
{
    const Json::Value& value = data[key];
    if (value.isString())
        return value.asString();
    if (value.isNumeric() || value.isBool())
        return value.asString();
    if (value.isArray())
    {
        std::string joined;
        for (const Json::Value& each : value)
            joined += (joined.empty() ? "" : "\t") + (each.isString() ? each.asString() : each.toStyledString());
        return joined;
    }
    return {};
}

constexpr auto ColumnGap = "    ";

std::string Joined(const Json::Value& texts, const char* gap)
{
    std::string joined;
    for (const Json::Value& each : texts)
        joined += (joined.empty() ? "" : gap) + (each.isString() ? each.asString() : std::string());
    return joined;
}

/// The job log: its column titles over its rows; or, for one entry's details, each title with its value.
PrintText JobLogText(const Json::Value& data, bool details)
{
    PrintText text;
    text.title = TextAt(data, "TitleName");
    text.subtitle = TextAt(data, "ServerName");
    if (!TextAt(data, "DeviceName").empty())
        text.subtitle += " - " + TextAt(data, "DeviceName");
    const Json::Value& titles = data["ColumnTitles"];
    const int rows = data["JoblogTotalRows"].asInt();
    if (!details)
        text.rows.push_back(Joined(titles, ColumnGap));
    for (int row = 0; row < rows; ++row)
    {
        const Json::Value& values = data["JoblogText" + std::to_string(row)];
        if (!values.isArray())
            continue;
        if (!details)
        {
            text.rows.push_back(Joined(values, ColumnGap));
            continue;
        }
        for (Json::ArrayIndex column = 0; column < titles.size(); ++column)
        {
            const Json::Value& value = values[column];
            text.rows.push_back(titles[column].asString() + ": " + (value.isString() ? value.asString() : ""));
        }
    }
    return text;
}

} // namespace

PrintText TextOfPrintData(const Json::Value& data, const std::string& feature, const std::string& extra)
{
    if (feature == "Joblog")
        return JobLogText(data, extra == "true");
    PrintText text;
    if (feature == "Fonts")
    {
        text.title = TextAt(data, "TitleName");
        text.subtitle = TextAt(data, "ServerName") + " - " + TextAt(data, "FontType");
        const int rows = data["FontsTotalRows"].asInt();
        for (int row = 0; row < rows; ++row)
        {
            const std::string key = "FontText" + std::to_string(row);
            if (data.isMember(key))
                text.rows.push_back(TextAt(data, key));
        }
        return text;
    }

    // Another page's file: its texts, key by key.
    text.title = TextAt(data, "TitleName").empty() ? feature : TextAt(data, "TitleName");
    text.subtitle = TextAt(data, "ServerName");
    for (const std::string& key : data.getMemberNames())
    {
        if (key != "TitleName" && key != "ServerName")
            text.rows.push_back(key + ": " + TextAt(data, key));
    }
    return text;
}

int PageCount(const PrintText& text)
{
    const int rows = static_cast<int>(text.rows.size());
    return std::max(1, (rows + RowsPerPage() - 1) / RowsPerPage());
}

bool WritePdf(const PrintText& text, const std::string& path)
{
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create(path.c_str(), PageWidth, PageHeight), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    const int pages = PageCount(text);
    for (int page = 0; page < pages; ++page)
    {
        cairo_set_source_rgb(cr, 0.12, 0.15, 0.2);
        cairo_set_font_size(cr, TitleSize);
        cairo_move_to(cr, Margin, Margin + TitleSize);
        cairo_show_text(cr, text.title.c_str());
        cairo_set_font_size(cr, TextSize);
        cairo_move_to(cr, Margin, Margin + TitleSize + LineHeight + 4);
        cairo_show_text(cr, text.subtitle.c_str());

        const size_t first = static_cast<size_t>(page) * RowsPerPage();
        for (size_t row = first; row < std::min(text.rows.size(), first + RowsPerPage()); ++row)
        {
            cairo_move_to(cr, Margin, Margin + HeaderHeight + static_cast<double>(row - first + 1) * LineHeight);
            cairo_show_text(cr, text.rows[row].c_str());
        }

        const std::string footer = std::to_string(page + 1) + " / " + std::to_string(pages);
        cairo_move_to(cr, PageWidth - Margin - 40, PageHeight - Margin);
        cairo_show_text(cr, footer.c_str());
        cairo_show_page(cr);
    }
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}
