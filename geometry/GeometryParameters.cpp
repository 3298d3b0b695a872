#include "geometry/GeometryParameters.h"

#include "core/StringUtils.h"
#include "core/Translator.h"
#include "geometry/PipeGeometry.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* kIssueContext = "ctxCreateObjectIssue";
constexpr const char* kTitleContext = "ctxCreateObject";
constexpr double kLineHeight = 0.02;

}  // namespace

// ---- base ------------------------------------------------------------------

BaseGeometryParameters::BaseGeometryParameters(double aValue, double bValue, double cValue)
    : a(aValue),
      b(bValue),
      c(cValue),
      cTitle("C"),
      aTitle("A"),
      bTitle("B"),
      dTitle("D"),
      eTitle("E"),
      thetaTitle("\xce\xb8"),  // U+03B8
      outerRadiusTitle(Translator::Translate(Translator::DefaultContext, "Outer radius")),
      innerRadiusTitle(Translator::Translate(Translator::DefaultContext, "Inner radius")),
      segmentsTitle("n"),
      turnsTitle("n") {}

BaseGeometryParameters::~BaseGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> BaseGeometryParameters::Clone() const { return nullptr; }

void BaseGeometryParameters::SetThetaTitle(std::string title) { thetaTitle = std::move(title); }
std::string BaseGeometryParameters::GetThetaTitle() const { return thetaTitle; }
void BaseGeometryParameters::SetInnerRadiusTitle(std::string title) { innerRadiusTitle = std::move(title); }
std::string BaseGeometryParameters::GetInnerRadiusTitle() const { return innerRadiusTitle; }
void BaseGeometryParameters::SetOuterRadiusTitle(std::string title) { outerRadiusTitle = std::move(title); }
std::string BaseGeometryParameters::GetOuterRadiusTitle() const { return outerRadiusTitle; }
void BaseGeometryParameters::SetSegmentsTitle(std::string title) { segmentsTitle = std::move(title); }
std::string BaseGeometryParameters::GetSegmentsTitle() const { return segmentsTitle; }
void BaseGeometryParameters::SetTurnsTitle(std::string title) { turnsTitle = std::move(title); }
std::string BaseGeometryParameters::GetTurnsTitle() const { return turnsTitle; }

bool BaseGeometryParameters::Validate(std::string& message) const {
    message.clear();
    return true;
}

void BaseGeometryParameters::AppendMessage(std::string text, std::string& message) {
    if (text.empty()) return;
    if (!message.empty()) message += ' ';
    message += text;
}

std::string BaseGeometryParameters::IssueText(const char* text) {
    return Translator::Translate(kIssueContext, text);
}

std::string BaseGeometryParameters::IssueText(const char* text, const std::string& first) {
    return FillPlaceholders(Translator::Translate(kIssueContext, text), {first});
}

std::string BaseGeometryParameters::IssueText(const char* text, const std::string& first, const std::string& second) {
    return FillPlaceholders(Translator::Translate(kIssueContext, text), {first, second});
}

// ---- line ------------------------------------------------------------------

LineGeometryParameters::LineGeometryParameters() : LineGeometryParameters(0.0) {}

LineGeometryParameters::LineGeometryParameters(double length) : BaseGeometryParameters(length, 0.0, 0.0) {
    aTitle = Translator::Translate(kTitleContext, "Length");
}

LineGeometryParameters::~LineGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> LineGeometryParameters::Clone() const {
    return std::make_shared<LineGeometryParameters>(a);
}

GeometryParametersType LineGeometryParameters::GetType() const { return GeometryParametersType::Line; }

bool LineGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (a < 1) AppendMessage(IssueText("\"%1\" must be greater than or equal to 1.", aTitle), message);
    return message.empty();
}

PipeGeometryHandle LineGeometryParameters::CreateCurveGeometry() const {
    return PipeGeometryHandle(new geometry::PipeGeometry({{0.0, kLineHeight, -a / 2}, {0.0, kLineHeight, a / 2}}));
}

// ---- snake -----------------------------------------------------------------

SnakeGeometryParameters::SnakeGeometryParameters() : SnakeGeometryParameters(0.0, 0.0, 0) {}

SnakeGeometryParameters::SnakeGeometryParameters(double length, double width, std::int32_t turnCount)
    : BaseGeometryParameters(length, width, 0.0) {
    turns = turnCount;
    aTitle = "Length";
    bTitle = "Width";
    turnsTitle = "n";
}

SnakeGeometryParameters::~SnakeGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> SnakeGeometryParameters::Clone() const {
    return std::make_shared<SnakeGeometryParameters>(a, b, turns);
}

GeometryParametersType SnakeGeometryParameters::GetType() const { return GeometryParametersType::Snake; }

bool SnakeGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    const char* atLeastOne = "\"%1\" must be greater than or equal to 1.";
    if (a < 1) AppendMessage(IssueText(atLeastOne, aTitle), message);
    if (b < 1) AppendMessage(IssueText(atLeastOne, bTitle), message);
    if (turns < 0) AppendMessage(IssueText("\"%1\" must be greater than or equal to 0.", GetTurnsTitle()), message);
    // In floating point: 0 turns and a positive length give infinity, no text.
    if (a / static_cast<double>(turns) < 0.5) {
        AppendMessage(IssueText("Not enough space for that many turns: \"%1\" cannot be more than double \"%2\".",
                                GetTurnsTitle(), aTitle),
                      message);
    }
    return message.empty();
}

PipeGeometryHandle SnakeGeometryParameters::CreateCurveGeometry() const {
    std::vector<Vec3d> points = {{0.0, kLineHeight, -b / 2}, {0.0, kLineHeight, b / 2}};
    double side = 1.0;
    for (std::int32_t i = 1; i <= turns; ++i) {
        const double x = (a / turns) * i;
        points.emplace_back(x, kLineHeight, side * b / 2);
        side = -side;
        points.emplace_back(x, kLineHeight, side * b / 2);
    }
    return PipeGeometryHandle(new geometry::PipeGeometry(std::move(points)));
}
