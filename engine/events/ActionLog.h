#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AppliedActionRecord;
class SimObject;

// The journal of one application of actions to an agent: the action tree
// writes its steps, test results and failures into it while it is applied.
// A failure is also written to the program log as one ERROR line naming the
// action source, the agent and the source object. No lock of its own.
class ActionLog {
public:
    // A log with a new record: ids and frame -1, no description.
    ActionLog();
    // A log over an existing record; a null record is replaced by a new one.
    explicit ActionLog(std::shared_ptr<AppliedActionRecord> record);
    ActionLog(const ActionLog&) = default;
    ActionLog& operator=(const ActionLog&) = default;
    virtual ~ActionLog();

    // Appends the line prefix followed by text.
    void AddLine(const std::string& text);
    // Two more blanks in front of every later line.
    void Indent();
    // Two blanks fewer; a prefix of two characters or fewer becomes empty.
    void Unindent();

    // One action line: the kind word ("TASK" for action types 18 to 21 and
    // 30 to 40, "MODIFY" for 7 to 16, else "DO"; context "ctxActionLog"),
    // " (", the type's display text, a blank, the text and ")".
    void AddAction(int actionType, const std::string& text);
    // The same without the blank and the text.
    void AddAction(int actionType);
    // The number as a stream writes a float.
    void AddAction(int actionType, float value);
    // "[a,b]" of the names; "[]" when empty.
    void AddAction(int actionType, const std::vector<std::string>& names);
    // "[a,b]" of the numbers as a stream writes floats; "[]" when empty.
    void AddAction(int actionType, const std::vector<float>& values);

    // "TEST (%1 %2) = %3" (context "ctxTestLog"): the test type's display
    // text, the text and the result as 1 or 0.
    void AddTestResult(int testType, const std::string& text, bool result);
    // The same with a number, written as a stream writes it (60, 12.5, 1e+06).
    void AddTestResult(int testType, double value, bool result);
    // "TEST (%1 %2 using [%3]) = %4" with two texts or two numbers.
    void AddTestResult(int testType, const std::string& text, const std::string& usingText, bool result);
    void AddTestResult(int testType, double value, double usingValue, bool result);

    // Journals "ERROR: reason" and logs "Unable to apply '<source>' action to
    // agent <id> at '<place>'", the description in brackets and ": reason".
    // Without agent and reason the reason is "Unknown agent". The place is
    // the name of the source object in the agent's object store, or
    // "<unknown>" without agent or source object.
    void AddFailure(const SimObject* agent, const std::string& reason);

    const std::string& GetDescription() const;
    std::int32_t GetFrame() const;
    std::int32_t GetSourceObjectID() const;
    std::int32_t GetActionSource() const;
    // The description is not empty.
    bool HasDescription() const;
    // The source object id is not negative.
    bool HasSourceObject() const;
    const std::shared_ptr<AppliedActionRecord>& GetRecord() const { return record_; }
    // A null record is replaced by a new one.
    void SetRecord(std::shared_ptr<AppliedActionRecord> record);

    const std::vector<std::string>& GetLines() const { return lines_; }
    const std::string& GetLinePrefix() const { return linePrefix_; }

private:
    std::shared_ptr<AppliedActionRecord> record_;
    std::vector<std::string> lines_;
    std::string linePrefix_;
};
