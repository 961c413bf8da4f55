/*
 * Writes a drawing as SVG text into one growing string. The constructor opens the document, each
 * drawing call appends one element, and Finish closes every open clip group and then the svg
 * element. Coordinates pass through Number and colours through Colour, while text goes through
 * CleanText and then XmlEscape. Clips nest as groups: clips_ only grows, so clipPath ids stay
 * distinct, and openClips_ counts the groups still to be closed.
 */
#include "figure/svg_canvas.h"

#include "texts/text_format.h"
#include "figure/text_fit.h"

namespace tdplot {
namespace {

// A coordinate with two decimals, a hundredth of a pixel, without the
// zeros at its end; a value that is not finite (never drawn) as 0.
std::string Number(double v) {
  // The negated test also catches NaN, which fails both comparisons.
  if (!(v > -1e9 && v < 1e9)) return "0";
  // %.2f always writes a point, so stripping trailing zeros and then a bare point turns 12.50 into
  // 12.5 and 3.00 into 3; -0.001, printed as -0.00, ends as -0 and then becomes 0.
  std::string text = Format("%.2f", v);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

std::string Colour(Rgb c) { return Format("#%02x%02x%02x", c.red, c.green, c.blue); }

std::string StrokeAttributes(const Stroke& stroke) {
  std::string text = " fill=\"none\" stroke=\"" + Colour(stroke.colour) + "\" stroke-width=\"" +
                     Number(stroke.width) + "\"";
  const std::span<const double> pattern = DashPattern(stroke.dash);
  if (!pattern.empty()) {
    text += " stroke-dasharray=\"";
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      // Dash lengths scale with the stroke width, so a pattern keeps its proportions on thicker
      // lines.
      text += (k > 0 ? "," : "") + Number(pattern[k] * stroke.width);
    }
    text += "\"";
  }
  return text;
}

std::string BoxAttributes(const Box& box) {
  return " x=\"" + Number(box.left) + "\" y=\"" + Number(box.top) + "\" width=\"" + Number(box.width) +
         "\" height=\"" + Number(box.height) + "\"";
}

constexpr const char* kAnchors[] = {"start", "middle", "end"};

}  // namespace

std::string XmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

SvgCanvas::SvgCanvas(int width, int height) {
  // The size is given in points and the viewBox uses the same numbers, so one drawing unit prints
  // as one point.
  svg_ = Format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%dpt\" height=\"%dpt\" "
      "viewBox=\"0 0 %d %d\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" "
      "stroke-linejoin=\"round\">\n",
      width, height, width, height);
}

void SvgCanvas::FillRectangle(const Box& box, Rgb colour) {
  svg_ += "<rect" + BoxAttributes(box) + " fill=\"" + Colour(colour) + "\"/>\n";
}

void SvgCanvas::Rectangle(const Box& box, const Stroke& stroke) {
  svg_ += "<rect" + BoxAttributes(box) + StrokeAttributes(stroke) + "/>\n";
}

void SvgCanvas::Line(Point from, Point to, const Stroke& stroke) {
  svg_ += "<line x1=\"" + Number(from.x) + "\" y1=\"" + Number(from.y) + "\" x2=\"" + Number(to.x) + "\" y2=\"" +
          Number(to.y) + "\"" + StrokeAttributes(stroke) + "/>\n";
}

void SvgCanvas::Polyline(std::span<const Point> points, const Stroke& stroke) {
  if (points.size() < 2) return;
  svg_ += "<path d=\"M";
  for (std::size_t k = 0; k < points.size(); ++k) {
    // The first pair follows M and the second is preceded by L; later pairs continue the L as
    // further segments.
    svg_ += (k == 1 ? " L " : " ") + Number(points[k].x) + " " + Number(points[k].y);
  }
  svg_ += "\"" + StrokeAttributes(stroke) + "/>\n";
}

void SvgCanvas::Text(Point at, std::string_view text, const TextStyle& style) {
  svg_ += "<text x=\"" + Number(at.x) + "\" y=\"" + Number(at.y + BaselineShift(style.v, style.size)) +
          "\" font-size=\"" + Number(style.size) + "\" fill=\"" + Colour(style.colour) + "\"";
  // HAnchor::Left writes no text-anchor, so SVG's default of start applies; other anchors index
  // kAnchors by their integer value.
  if (style.h != HAnchor::Left) svg_ += std::string(" text-anchor=\"") + kAnchors[static_cast<int>(style.h)] + "\"";
  if (style.bold) svg_ += " font-weight=\"bold\"";
  svg_ += ">" + XmlEscape(CleanText(text)) + "</text>\n";
}

void SvgCanvas::PushClip(const Box& box) {
  const std::string id = Format("clip%d", ++clips_);
  svg_ += "<clipPath id=\"" + id + "\"><rect" + BoxAttributes(box) + "/></clipPath>\n<g clip-path=\"url(#" + id +
          ")\">\n";
  ++openClips_;
}

void SvgCanvas::PopClip() {
  // A PopClip without a matching PushClip does nothing, so closing tags never outnumber the groups
  // that were opened.
  if (openClips_ == 0) return;
  svg_ += "</g>\n";
  --openClips_;
}

std::string SvgCanvas::Finish() {
  while (openClips_ > 0) PopClip();
  return svg_ + "</svg>\n";
}

}  // namespace tdplot
