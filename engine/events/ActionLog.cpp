#include "engine/events/ActionLog.h"

#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"
#include "engine/events/ActionSource.h"
#include "engine/recording/AppliedActionRecord.h"
#include "model/ActionKinds.h"
#include "model/ObjectDB.h"
#include "model/SimObject.h"
#include "model/actions/ActionEnums.h"
#include "model/enums/TestEnums.h"

#include <ostream>
#include <utility>

namespace {

std::shared_ptr<AppliedActionRecord> OrNewRecord(std::shared_ptr<AppliedActionRecord> record) {
    return record ? std::move(record) : std::make_shared<AppliedActionRecord>();
}

std::string TrTest(const char* text) { return Translator::Translate("ctxTestLog", text); }

std::string TrLog(const char* text) { return Translator::Translate("ctxActionLog", text); }

const char* KindWord(int actionType) {
    if (IsTaskActionType(actionType)) return "TASK";
    if (IsModifyActionType(actionType)) return "MODIFY";
    return "DO";
}

// The kind word and " (" with the type's display text.
std::string ActionHead(int actionType) {
    return TrLog(KindWord(actionType)) + " (" + px::ActionEnums::S_GetTypeDisplayName(actionType);
}

template <class T>
std::string ListText(const std::vector<T>& items, std::string (*text)(const T&)) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ",";
        out += text(items[i]);
    }
    return out + "]";
}

std::string SameText(const std::string& text) { return text; }

std::string FloatText(const float& value) { return ToString<float>(value); }

const char* ResultText(bool result) { return result ? "1" : "0"; }

// The name of the object with id in the agent's store; empty when the store
// holds none.
std::string SourceObjectName(const SimObject& agent, int id) {
    const ObjectDB* db = agent.GetObjectDB().get();
    const SimObject* object = db != nullptr ? db->GetObject(id) : nullptr;
    return object != nullptr ? object->GetName() : std::string();
}

}  // namespace

ActionLog::ActionLog() : record_(std::make_shared<AppliedActionRecord>()) {}

ActionLog::ActionLog(std::shared_ptr<AppliedActionRecord> record) : record_(OrNewRecord(std::move(record))) {}

ActionLog::~ActionLog() = default;

void ActionLog::AddLine(const std::string& text) { lines_.push_back(linePrefix_ + text); }

void ActionLog::Indent() { linePrefix_ += "  "; }

void ActionLog::Unindent() {
    if (linePrefix_.size() <= 2) {
        linePrefix_.clear();
    } else {
        linePrefix_.resize(linePrefix_.size() - 2);
    }
}

void ActionLog::AddAction(int actionType, const std::string& text) {
    AddLine(ActionHead(actionType) + " " + text + ")");
}

void ActionLog::AddAction(int actionType) { AddLine(ActionHead(actionType) + ")"); }

void ActionLog::AddAction(int actionType, float value) { AddAction(actionType, FloatText(value)); }

void ActionLog::AddAction(int actionType, const std::vector<std::string>& names) {
    AddAction(actionType, ListText(names, &SameText));
}

void ActionLog::AddAction(int actionType, const std::vector<float>& values) {
    AddAction(actionType, ListText(values, &FloatText));
}

void ActionLog::AddTestResult(int testType, const std::string& text, bool result) {
    AddLine(FillPlaceholders(TrTest("TEST (%1 %2) = %3"),
                             {GetTestTypeDisplayName(testType), text, ResultText(result)}));
}

void ActionLog::AddTestResult(int testType, double value, bool result) {
    AddTestResult(testType, ToString<double>(value), result);
}

void ActionLog::AddTestResult(int testType, const std::string& text, const std::string& usingText, bool result) {
    AddLine(FillPlaceholders(TrTest("TEST (%1 %2 using [%3]) = %4"),
                             {GetTestTypeDisplayName(testType), text, usingText, ResultText(result)}));
}

void ActionLog::AddTestResult(int testType, double value, double usingValue, bool result) {
    AddTestResult(testType, ToString<double>(value), ToString<double>(usingValue), result);
}

void ActionLog::AddFailure(const SimObject* agent, const std::string& reason) {
    const std::string source = Utf8String::ToLower(GetActionSourceTable().GetDisplayName(record_->sourceType));
    const std::string agentText = agent != nullptr ? ToString<int>(agent->GetID()) : std::string();
    const std::string place = agent != nullptr && record_->sourceId >= 0
                                  ? SourceObjectName(*agent, record_->sourceId)
                                  : Translator::Translate(Translator::DefaultContext, "<unknown>");
    std::string message =
        FillPlaceholders(TrLog("Unable to apply '%1' action to agent %2 at '%3'"), {source, agentText, place});
    if (HasDescription()) message += " (" + record_->creationNotes + ")";

    const std::string shownReason = reason.empty() && agent == nullptr ? TrLog("Unknown agent") : reason;
    lines_.push_back(linePrefix_ + FillPlaceholders(TrLog("ERROR: %1"), {shownReason}));
    if (!shownReason.empty()) message += ": " + shownReason;

    GlobalLog << vq::Log::ERROR << message << std::endl;
}

const std::string& ActionLog::GetDescription() const { return record_->creationNotes; }

std::int32_t ActionLog::GetFrame() const { return record_->frame; }

std::int32_t ActionLog::GetSourceObjectID() const { return record_->sourceId; }

std::int32_t ActionLog::GetActionSource() const { return record_->sourceType; }

bool ActionLog::HasDescription() const { return !record_->creationNotes.empty(); }

bool ActionLog::HasSourceObject() const { return record_->sourceId >= 0; }

void ActionLog::SetRecord(std::shared_ptr<AppliedActionRecord> record) { record_ = OrNewRecord(std::move(record)); }
