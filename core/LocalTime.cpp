#include "core/LocalTime.h"

#include <boost/locale/formatting.hpp>
#include <boost/locale/info.hpp>

#include <ctime>
#include <exception>
#include <iomanip>
#include <sstream>

void FormatLocalTime(std::string_view format, std::string* out, const std::locale& locale) {
    if (out == nullptr) return;
    const std::time_t now = std::time(nullptr);
    out->clear();
    if (format.empty()) return;
    try {
        std::ostringstream stream;
        stream.imbue(locale);
        if (std::has_facet<boost::locale::info>(locale)) {
            stream << boost::locale::as::ftime(std::string(format)) << boost::locale::as::local_time << now;
        } else {
            std::tm local{};
            if (localtime_r(&now, &local) == nullptr) return;
            stream << std::put_time(&local, std::string(format).c_str());
        }
        if (!stream) return;
        out->append(stream.str());
    } catch (const std::exception&) {
        out->clear();
    }
}
