#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// How many values an option takes.
enum class ArgumentKind : int {
    Flag = 0,        // none
    One = 1,         // exactly one; required
    ZeroOrOne = 2,   // none or one
    ZeroOrMore = 3,  // any number
    OneOrMore = 4,   // one or more; required
};

// Where an option holding some values stands.
enum class ArgumentState : int {
    Complete = 0,    // no further value accepted
    TooMany = 1,
    Incomplete = 2,  // a value is still needed
    Satisfied = 3,   // valid, and more values are accepted
};

// The program's command-line parser. Declare the options, parse the argument
// list once, then read the values. An option is written "--name" or "-name";
// names are case-sensitive and start with a letter, so "-5" or "--" are
// values. The parser's messages are plain English and never translated.
class ArgumentParser {
public:
    // Declarations; an invalid or duplicate declaration is ignored.
    void AddFlag(const std::string& name, const std::string& help);
    void AddOption(const std::string& name, ArgumentKind kind, const std::string& help);
    // Aliases after the first one that is invalid or already known are not
    // accepted on the command line, but the usage text still lists them.
    void AddAliasedOption(const std::string& name, const std::vector<std::string>& aliases, ArgumentKind kind,
                          const std::string& help);
    // Takes the next value that no option claims; a flag cannot be positional.
    void AddPositional(const std::string& name, ArgumentKind kind, const std::string& help);

    // Parses argv[1..argc-1] (argv[0] is the program). Arguments must be
    // UTF-8: one that is not fails the parse with "bad conversion". On failure
    // the error text (when given) receives the reason.
    bool Parse(int argc, const char* const* argv, std::string* error);
    bool ParseArguments(const std::vector<std::string>& arguments, std::string* error);
    // True when argument names an option ("--name" or "-name" with a valid
    // name); the name without its dashes goes to name.
    static bool ParseOptionName(const std::string& argument, std::string* name);

    static ArgumentState GetOptionState(ArgumentKind kind, std::size_t valueCount);

    // Readers take the option's declared name, never an alias.
    bool Has(const std::string& name) const;
    // The option's values in command-line order, or null when it was not given.
    const std::vector<std::string>* GetValues(const std::string& name) const;
    // The first value as typed; empty when absent or without values.
    std::string GetFirstValue(const std::string& name) const;
    // The first value trimmed of spaces (a blank value gives an empty text);
    // fallback when the option is absent or has no value.
    std::string GetValueOr(const std::string& name, const std::string& fallback) const;
    // The first value as an integer, 0 when unreadable; fallback when the
    // option is absent or has no value.
    int GetIntOr(const std::string& name, int fallback) const;
    // Sets an option's values directly, as if parsed.
    void SetValues(const std::string& name, std::vector<std::string> values);

    // The usage line, the example and the two option sections, CR LF line ends.
    std::string GetUsage(const std::string& program, const std::string& example) const;

private:
    struct Option {
        std::string name;
        std::vector<std::string> aliases;
        ArgumentKind kind = ArgumentKind::Flag;
        std::string help;
        bool positional = false;
    };

    static bool IsValidName(const std::string& name);
    ArgumentState StateOf(std::size_t option) const;
    bool Fail(std::string* error, std::string text) const;

    std::vector<Option> options_;
    std::vector<std::size_t> positionalSlots_;
    std::map<std::string, std::size_t> nameIndex_;
    std::map<std::string, std::vector<std::string>> values_;
};
