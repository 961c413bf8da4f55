/*
 * Turns a figure model into the bytes of a PNG, PDF or SVG file, with RenderFigure drawing the
 * same figure onto a different canvas for each format. PNG and PDF draw on a cairo surface through
 * CairoCanvas; the PNG pixels then go to EncodeRgbPng, while the PDF bytes are collected by Append
 * as cairo writes them. SVG is written by SvgCanvas directly. The size is checked before any
 * surface is made, and every failure comes back as an error string in FigureBytes rather than as
 * an exception.
 */
#include "figure/figure_file.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <new>
#include <stdexcept>

#include "figure/cairo_canvas.h"
#include "figure/figure_render.h"
#include "figure/svg_canvas.h"
#include "figure/text_fit.h"
#include "picture_files/png_writer.h"

namespace tdplot {
namespace {

// cairo's objects, released however the encoding ends.
struct SurfaceRelease {
  // These deleters release the surface and the context on every early return.
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// Appends what cairo writes to the vector behind closure.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  // Every write is reported to cairo as a success.
  return CAIRO_STATUS_SUCCESS;
}

FigureBytes Failure(cairo_status_t status) {
  return {{}, std::string("cannot draw the figure: ") + cairo_status_to_string(status)};
}

// Draws the figure on surface; the status of the drawing.
cairo_status_t Draw(const FigureModel& model, cairo_surface_t* surface, int width, int height) {
  // The context is destroyed when Draw returns, before the caller flushes or finishes the surface;
  // its status is read just before that.
  const Context cr(cairo_create(surface));
  CairoCanvas canvas(cr.get());
  RenderFigure(model, canvas, width, height);
  // cairo records the first drawing error in the context and skips later operations, so one check
  // after rendering covers every call.
  return cairo_status(cr.get());
}

// Drawn by cairo, compressed by our own PNG writer: cairo's
// cairo_surface_write_to_png_stream takes libpng's defaults, which spend
// four fifths of the time of a figure on trying every row filter and on
// zlib's default level.
FigureBytes EncodeFigurePng(const FigureModel& model, int width, int height) {
  // RGB24 keeps each pixel in 32 bits with one unused byte, and rows may be padded, so the stride
  // is passed along with the data.
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Failure(cairo_surface_status(surface.get()));
  if (const cairo_status_t status = Draw(model, surface.get(), width, height); status != CAIRO_STATUS_SUCCESS) {
    return Failure(status);
  }
  // Flushing makes sure pending drawing has reached the pixel data before it is read directly.
  cairo_surface_flush(surface.get());
  try {
    return {EncodeRgbPng(cairo_image_surface_get_data(surface.get()), width, height,
                         cairo_image_surface_get_stride(surface.get())),
            {}};
  } catch (const std::bad_alloc&) {
    return {{}, "cannot draw the figure: out of memory"};
  } catch (const std::runtime_error& problem) {
    return {{}, problem.what()};
  }
}

FigureBytes EncodePdf(const FigureModel& model, int width, int height) {
  FigureBytes out;
  // cairo writes into out.bytes through Append, so out is returned only after the surface is
  // finished.
  const Surface surface(cairo_pdf_surface_create_for_stream(Append, &out.bytes, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Failure(cairo_surface_status(surface.get()));
  const std::string title = CleanText(model.title);
  // The title is cleaned the same way as the figure's text labels.
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tdplot");
  if (const cairo_status_t status = Draw(model, surface.get(), width, height); status != CAIRO_STATUS_SUCCESS) {
    return Failure(status);
  }
  // Finishing writes the page and the rest of the file.
  cairo_surface_finish(surface.get());
  // Errors while writing the rest of the file only show up in the status after finishing.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Failure(cairo_surface_status(surface.get()));
  return out;
}

FigureBytes EncodeSvg(const FigureModel& model, int width, int height) {
  SvgCanvas canvas(width, height);
  RenderFigure(model, canvas, width, height);
  const std::string svg = canvas.Finish();
  return {{svg.begin(), svg.end()}, {}};
}

}  // namespace

FigureBytes WriteFigure(const FigureModel& model, FigureFormat format, int width, int height) {
  if (width < kSmallestFigure.width || height < kSmallestFigure.height || width > kLargestFigureSide ||
      height > kLargestFigureSide) {
    // For a size out of range, the size is formatted as "WxH" text and passed to ParseFigureSize,
    // which rejects it, so the message is the same one a typed size of, say, 10x10 would get.
    FigureSize size;
    std::string error;
    ParseFigureSize(std::to_string(width) + "x" + std::to_string(height), size, error);
    return {{}, error};
  }
  switch (format) {
    case FigureFormat::Png:
      return EncodeFigurePng(model, width, height);
    case FigureFormat::Pdf:
      return EncodePdf(model, width, height);
    case FigureFormat::Svg:
      // Svg leaves the switch to share the final return, so any value not handled by a case is
      // written as SVG.
      break;
  }
  return EncodeSvg(model, width, height);
}

FigureBytes WriteFigure(const FigureModel& model, FigureFormat format, FigureSize size) {
  return WriteFigure(model, format, size.width, size.height);
}

void ReleaseFontCaches() {
  // Resets the static data cairo keeps between calls, then finalises fontconfig.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace tdplot
