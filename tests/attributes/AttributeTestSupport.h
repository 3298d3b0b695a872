#pragma once

#include "core/Logger.h"
#include "core/Translator.h"

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace attrtest {

// Sends every level of the global logger into a string while alive.
class LogCapture {
public:
    LogCapture() : old_(std::cout.rdbuf(captured_.rdbuf())) {
        GlobalLog.Lock();
        GlobalLog.SetConsoleStream(0, vq::Log::DEBUG);
        GlobalLog.Unlock();
    }
    ~LogCapture() {
        GlobalLog.Lock();
        GlobalLog.SetConsoleStream(0, vq::Log::DISABLED);
        GlobalLog.Unlock();
        std::cout.rdbuf(old_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return captured_.str(); }
    // Lines without their line ends.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(captured_.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::ostringstream captured_;
    std::streambuf* old_;
};

// Answers "context|text" and records every request; uninstalled with itself.
class EchoTranslator {
public:
    explicit EchoTranslator(bool echoContext = true) {
        Translator::SetDriver(std::make_unique<Driver>(requests_, echoContext));
    }
    ~EchoTranslator() { Translator::SetDriver(nullptr); }
    EchoTranslator(const EchoTranslator&) = delete;
    EchoTranslator& operator=(const EchoTranslator&) = delete;

    bool Asked(const std::string& context, const std::string& text) const {
        for (const auto& request : requests_) {
            if (request.first == context && request.second == text) return true;
        }
        return false;
    }

private:
    class Driver : public Translator::TranslatorDriver {
    public:
        Driver(std::vector<std::pair<std::string, std::string>>& requests, bool echo)
            : requests_(requests), echo_(echo) {}
        std::string Translate(const std::string& context, const std::string& text, int) const override {
            requests_.emplace_back(context, text);
            return echo_ ? context + "|" + text : text;
        }
        LocaleId GetLocaleId() const override { return LocaleId(); }
        void SetLocaleId(const LocaleId&) override {}

    private:
        std::vector<std::pair<std::string, std::string>>& requests_;
        bool echo_;
    };

    std::vector<std::pair<std::string, std::string>> requests_;
};

}  // namespace attrtest
