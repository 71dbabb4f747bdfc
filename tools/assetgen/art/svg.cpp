// Pictures drawn from hand-written SVG sources under assets/svg/.

#include <librsvg/rsvg.h>

#include "art/styles.h"

namespace assetgen {

namespace {

// src= is resolved against the sources directory by the pack builder.
void drawSvg(const Canvas& c, const ManifestEntry& e) {
    std::string src = requireParam(e, "src");
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(src.c_str(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw StyleError("cannot read " + src + ": " + message);
    }
    RsvgRectangle viewport{0, 0, static_cast<double>(c.width()), static_cast<double>(c.height())};
    bool ok = rsvg_handle_render_document(handle, c.cr(), &viewport, &error);
    g_object_unref(handle);
    if (!ok) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw StyleError("cannot render " + src + ": " + message);
    }
}

}  // namespace

void registerSvgStyles(StyleTable& t) { t["svg"] = drawSvg; }

}  // namespace assetgen
