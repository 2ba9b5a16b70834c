#include "ModuleSim/Scenario.h"

#include "ModuleSim/Payloads.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace modulesim {
namespace {

using std::chrono::milliseconds;

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file{path, std::ios::binary};
    if (!file || std::filesystem::is_directory(path))
        throw std::invalid_argument("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

template <typename Number>
Number ToNumber(std::string_view word, int base) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number, base);
    if (result.ec != std::errc{} || result.ptr != end || word.starts_with('-'))
        throw std::invalid_argument("bad number '" + std::string{word} + "'");
    return number;
}

/// Reads one line from left to right.
class Statement {
public:
    explicit Statement(std::string_view line) : m_rest(line) { Skip(0); }

    bool AtEnd() const { return m_rest.empty() || m_rest.starts_with('#'); }
    bool AtText() const { return m_rest.starts_with('"') || m_rest.starts_with("u\""); }

    /// Takes the next word if it is `keyword`.
    bool Accept(std::string_view keyword) {
        const bool found = NextWord() == keyword;
        if (found)
            Skip(keyword.size());
        return found;
    }

    [[noreturn]] void Reject() const {
        throw std::invalid_argument(AtEnd() ? "it ends too early"
                                            : "unexpected '" + std::string{NextWord()} + "'");
    }

    int Decimal() { return ToNumber<int>(Word(), 10); }

    template <typename Number>
    Number Hex() {
        return ToNumber<Number>(Word(), 16);
    }

    /// Pairs of digits in the order written; blanks between pairs are optional.
    Bytes HexBytes() {
        Bytes bytes;
        while (!AtEnd() && !AtText()) {
            if (NextWord().size() % 2 != 0)
                Reject();
            for (std::string_view word = Word(); !word.empty(); word.remove_prefix(2))
                bytes.push_back(ToNumber<std::uint8_t>(word.substr(0, 2), 16));
        }
        return bytes;
    }

    /// A quoted text, in which a backslash takes the next character as it stands.
    Line Text() {
        Line line{{}, m_rest.starts_with('u') ? Encoding::Utf16 : Encoding::CodePage949};
        for (std::size_t i = m_rest.find('"') + 1; i < m_rest.size(); ++i) {
            if (m_rest[i] == '"') {
                Skip(i + 1);
                return line;
            }
            if (m_rest[i] == '\\' && i + 1 < m_rest.size())
                ++i;
            line.utf8 += m_rest[i];
        }
        throw std::invalid_argument("a quote is not closed");
    }

    std::vector<Line> Lines() {
        std::vector<Line> lines;
        while (AtText())
            lines.push_back(Text());
        return lines;
    }

private:
    std::string_view NextWord() const { return m_rest.substr(0, m_rest.find_first_of(" \t\r#")); }

    std::string_view Word() {
        if (AtEnd())
            Reject();
        const std::string_view word = NextWord();
        Skip(word.size());
        return word;
    }

    void Skip(std::size_t count) {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r", count), m_rest.size()));
    }

    std::string_view m_rest;
};

template <typename Value>
Value ParseChoice(Statement& statement, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices) {
        if (statement.Accept(name))
            return value;
    }
    statement.Reject();
}

Fault ParseFault(Statement& statement) {
    using Kind = Fault::Kind;
    Fault fault;
    fault.kind = ParseChoice<Kind>(statement, {{"drop", Kind::Drop},
                                               {"delay", Kind::Delay},
                                               {"repeat", Kind::Repeat},
                                               {"corrupt", Kind::Corrupt},
                                               {"refuse", Kind::Refuse},
                                               {"silence", Kind::Silence},
                                               {"early", Kind::Early}});
    fault.request = ParseChoice<Request>(
        statement, {{"info", Request::FileInfo}, {"data", Request::Data}, {"end", Request::End}});
    if (fault.request == Request::Data)
        fault.packet = statement.Decimal();
    if (statement.Accept("times"))
        fault.times = statement.Decimal();
    else if (statement.Accept("always"))
        fault.times = Fault::kAlways;
    if (statement.Accept("by"))
        fault.delay = milliseconds{statement.Decimal()};
    return fault;
}

Bytes Frames(const std::vector<Bytes>& payloads) {
    Bytes wire;
    for (const Bytes& payload : payloads)
        Append(wire, Frame(payload));
    return wire;
}

Bytes ParsePicture(Statement& statement, const std::filesystem::path& folder) {
    const auto modeCode = statement.Hex<std::uint8_t>();
    if (!statement.AtText())
        return Frames(Picture(modeCode, SamplePicture()));
    const std::string pixels = ReadFile(folder / statement.Text().utf8);
    return Frames(Picture(modeCode, Bytes(pixels.begin(), pixels.end())));
}

Step ParseStep(Statement& statement, const std::filesystem::path& folder) {
    if (const bool relayed = statement.Accept("relay"); relayed || statement.Accept("send")) {
        const auto id = statement.Hex<std::uint16_t>();
        const Bytes data = statement.HexBytes();
        return Frame(relayed ? Relayed(id, data) : Message(id, data));
    }
    if (const bool can = statement.Accept("can"); can || statement.Accept("422")) {
        const Bytes header = statement.HexBytes();
        const std::vector<Line> lines = statement.Lines();
        return can ? Frames(CanText(header, lines)) : Frame(Text422(header, lines));
    }
    if (statement.Accept("raw"))
        return statement.HexBytes();
    if (statement.Accept("identify"))
        return Frame(Identification());
    if (statement.Accept("picture"))
        return ParsePicture(statement, folder);
    if (statement.Accept("wait"))
        return milliseconds{statement.Decimal()};
    if (statement.Accept("fault"))
        return ParseFault(statement);
    if (statement.Accept("mark")) {
        if (!statement.AtText())
            statement.Reject();
        return Mark{statement.Text().utf8};
    }
    if (statement.Accept("repeat"))
        return Repeat{};
    statement.Reject();
}

} // namespace

Scenario ParseScenario(std::string_view text, const std::filesystem::path& folder) {
    Scenario scenario;
    std::istringstream lines{std::string{text}};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            Statement statement{line};
            if (!statement.AtEnd())
                scenario.push_back(ParseStep(statement, folder));
            if (!statement.AtEnd())
                statement.Reject();
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return scenario;
}

Scenario LoadScenario(const std::filesystem::path& file) {
    return ParseScenario(ReadFile(file), file.parent_path());
}

Bytes WireBytes(const Scenario& scenario) {
    Bytes wire;
    for (const Step& step : scenario) {
        if (const auto* bytes = std::get_if<Bytes>(&step))
            Append(wire, *bytes);
    }
    return wire;
}

} // namespace modulesim
