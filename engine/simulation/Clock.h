#pragma once

#include <string>
#include <string_view>

// The simulation's time: a frame length and three frame numbers. Time in
// the engine is always a whole frame; seconds are frame x frame length.
// Copies are made freely; frame messages carry one by value.
//
// Splits of a time into hours, minutes and seconds truncate toward zero in
// double arithmetic (3599.9 s reads 00:59:59). Every double that becomes an
// int here goes through one explicit conversion: NaN gives 0 and values
// beyond the int range are held at its ends.
class Clock {
public:
    // Frame length 0.2 s, every frame 0.
    Clock();
    // Frame length 1 / framesPerSecond; the current frame starts at the first.
    Clock(double framesPerSecond, int firstFrame, int lastFrame);
    Clock(const Clock&) = default;
    Clock& operator=(const Clock&) = default;
    virtual ~Clock();

    double GetFrameLength() const { return frameLength_; }
    void SetFrameLength(double frameLength) { frameLength_ = frameLength; }
    int GetFirstFrame() const { return firstFrame_; }
    void SetFirstFrame(int frame) { firstFrame_ = frame; }
    int GetLastFrame() const { return lastFrame_; }
    void SetLastFrame(int frame) { lastFrame_ = frame; }
    int GetCurrentFrame() const { return currentFrame_; }
    void SetCurrentFrame(int frame) { currentFrame_ = frame; }

    // Current frame x frame length, in seconds.
    double GetCurrentTime() const;
    // Current frame - first frame, counted in 64 bits.
    long long GetElapsedFrames() const;

    // The elapsed frames as decimal text.
    std::string GetElapsedFrameString() const;
    // The current time cut to whole seconds first, then split.
    void GetCurrentTimeHMS(int& hours, int& minutes, int& seconds) const;
    // "hh:mm:ss" of the current time split into whole units.
    std::string GetCurrentTimeString() const;
    // The same, ".", then ten times the fraction of a second in the default
    // number form: 12.6 s ends ".6", 12.25 s ".2.5".
    std::string GetCurrentTimeStringWithTenths() const;
    // As GetCurrentTimeString with the hours taken modulo 24.
    std::string GetTimeOfDayString() const;

private:
    double frameLength_;
    int firstFrame_;
    int lastFrame_;
    int currentFrame_;
};

// hours = int(x / 3600), minutes = int(x / 60 - hours x 60), seconds =
// int(x - (hours x 3600 + minutes x 60)).
void SecondsToHMS(double seconds, int& hours, int& minutes, int& wholeSeconds);
// Split as SecondsToHMS, then FormatHMS.
std::string SecondsToTimeText(double seconds);
// The same with the hours modulo 24.
std::string SecondsToTimeOfDayText(double seconds);
// hours x 3600 + minutes x 60 + seconds in unsigned 32-bit arithmetic (it
// wraps), answered as the double of that value read as signed.
double HMSToSeconds(unsigned int hours, unsigned int minutes, unsigned int seconds);
// The time text of (hours x 60 + minutes) x 60 + seconds, summed in 64 bits
// and held within the int range, split again: minutes and seconds beyond
// their unit carry ("01:15:00" for 0, 75, 0). Negative times carry one
// leading "-".
std::string FormatHMS(int hours, int minutes, int seconds);
// FormatHMS with the hours modulo 24.
std::string FormatTimeOfDay(int hours, int minutes, int seconds);
// The text split at ":" into integers, the last being seconds, the one
// before minutes, the one before that hours ("1:02:03" 3723, "45" 45); a
// blank text or more than three parts give 0. Parts read as core's integer
// reader does, unreadable ones as 0.
double ParseTimeText(std::string_view text);
// The same split into three ints; false with all three 0 for a blank text
// or more than three parts.
bool ParseTimeTextHMS(std::string_view text, int& hours, int& minutes, int& seconds);
