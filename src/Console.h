// Console: the standard streams of one run of the dialogue, as the
// Cronista of Cronaca.h watches them. Its two calls of the Cronista,
// underflow and xsputn, are defined in Cronaca.h, after the Cronista.
#ifndef CONSOLE_H
#define CONSOLE_H

#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>

class Cronista;

// The console of one run, both ways: standard input is the bytes typed so
// far, read from the get area; standard output is kept as it is written.
// It tells its Cronista of every write, and of the first read past the end
// of an input still open, where a terminal would stand waiting; the run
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

    Cronista* cronista = nullptr;

protected:
    int_type underflow() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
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
