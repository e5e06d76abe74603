// Console: the standard streams of one run of the dialogue, both ways,
// with whoever watches the run told of what the run does with them: the
// Cronista of Cronaca.h.
#ifndef CONSOLE_H
#define CONSOLE_H

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <utility>

// The console of one run: standard input is the bytes typed so far, read
// from the get area; standard output is kept as it is written. Before
// every write it calls scrive, and at the first read past the end of an
// input still open, where a terminal would stand waiting, attende; the run
// then goes on as if the input had ended there.
class Console : public std::streambuf {
public:
    Console(std::string ingresso, bool aperto) : dentro(std::move(ingresso)), apertoAncora(aperto) {
        char* inizio = &dentro[0];
        setg(inizio, inizio, inizio + dentro.size());
    }

    const std::string& ingresso() const { return dentro; }
    std::size_t letti() const { return static_cast<std::size_t>(gptr() - eback()); }
    const std::string& uscita() const { return fuori; }

    std::function<void()> scrive;
    std::function<void()> attende;

protected:
    int_type underflow() override {
        if (apertoAncora) {
            apertoAncora = false;
            if (attende) {
                attende();
            }
        }
        return traits_type::eof();
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (scrive) {
            scrive();
        }
        fuori.append(s, static_cast<std::size_t>(n));
        return n;
    }

    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }

private:
    std::string dentro;
    std::string fuori;
    bool apertoAncora;
};

#endif
