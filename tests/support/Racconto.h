// Racconto: a run's steps written out through Schema.h, for the native
// tool and the tests:
// - json, the steps as the web page's module hands them to JavaScript;
// - riassunto, the .passi form of tests/dialoghi, a line a step;
// - schema, every kind's and struct's fields with their forms, as
//   docs/passi.md lists them.
//
// The steps' lines are Righe.h's.
#ifndef RACCONTO_H
#define RACCONTO_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cronaca/Cronaca.h"
#include "cronaca/Righe.h"
#include "cronaca/Schema.h"

// Bytes as a token: printable ASCII but for the backslash as it is, every
// other byte as \xHH.
inline std::string parola(const std::string& s) {
    std::string p;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b > 0x20 && b < 0x7F && c != '\\') {
            p += c;
        } else {
            char x[5];
            static_cast<void>(std::snprintf(x, sizeof x, "\\x%02X", b));
            p += x;
        }
    }
    return p;
}

// The writer of JSON: the objects of the module, with its text as UTF-8.
class Json {
public:
    template <class T>
    void operator()(const char* nome, const T& x) {
        testo += primo ? "\"" : ",\"";
        primo = false;
        testo += nome;
        testo += "\":";
        valore(x);
    }

    template <class T>
    void oggetto(const T& x) {
        const bool fuori = std::exchange(primo, true);
        testo += '{';
        campi(*this, x);
        testo += '}';
        primo = fuori;
    }

    // A text as a JSON string, its bytes as UTF-8.
    void testoJson(const std::string& s) { stringa(comeUtf8(s)); }

    std::string testo;

private:
    void valore(const Numero& x) { testo += std::to_string(x.n); }
    void valore(const Decimale& x) { stringa(x.n); }
    void valore(const Testo& x) { stringa(comeUtf8(x.s)); }
    void valore(bool x) { testo += x ? "true" : "false"; }

    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void valore(E x) {
        stringa(nome(x));
    }

    template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0>
    void valore(const T& x) {
        oggetto(x);
    }

    template <class T>
    void valore(const std::vector<T>& v) {
        testo += '[';
        for (std::size_t k = 0; k < v.size(); k++) {
            testo += k == 0 ? "" : ",";
            valore(v[k]);
        }
        testo += ']';
    }

    void stringa(const std::string& s) {
        testo += '"';
        for (const char c : s) {
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                testo += '\\';
                testo += c;
            } else if (b < 0x20) {
                char x[7];
                static_cast<void>(std::snprintf(x, sizeof x, "\\u%04X", b));
                testo += x;
            } else {
                testo += c;
            }
        }
        testo += '"';
    }

    bool primo = true;
};

// A run as JSON: {"passi": [...], "terminata": true or false}.
inline std::string json(const Corsa& c) {
    Json j;
    j.testo = "{\"passi\":[";
    for (std::size_t k = 0; k < c.passi.size(); k++) {
        j.testo += k == 0 ? "" : ",";
        j.oggetto(PassoNelCodice{c.passi[k]});
    }
    j.testo += std::string("],\"terminata\":") + (c.terminata ? "true" : "false") + "}";
    return j.testo;
}

// The writer of the .passi form. A step is a line: its tipo, then each
// field as name=value, a name alone for true; a field false, or empty
// text, is left out, so that a step's line names what it holds. Then, a
// line each, indented: each element of an array of structs (the hash's
// rows), and the table and the variables, each when it is not the step
// before's. Within a line a struct is {fields}, each written, and an array
// is [elements].
class Riassunto {
public:
    template <class T>
    void operator()(const char* nome, const T& x) {
        if (dentro) {
            const std::string v = scritto(x);
            riga += (riga.empty() ? "" : " ") + std::string(nome) + "=" + v;
        } else {
            delPasso(nome, x);
        }
    }

    std::string passo(const Passo& p) {
        riga.clear();
        dopo.clear();
        campi(*this, p);
        return riga + "\n" + dopo;
    }

private:
    template <class T>
    void delPasso(const char* nome, const T& x) {
        const std::string s = scritto(x);
        if (!s.empty()) {
            riga += " " + std::string(nome) + "=" + s;
        }
    }

    void delPasso(const char* nome, const Testo& x) {
        if (std::string(nome) == "tipo") {
            riga += x.s;
        } else if (!x.s.empty()) {
            riga += " " + std::string(nome) + "=" + parola(x.s);
        }
    }

    void delPasso(const char* nome, bool x) {
        if (x) {
            riga += " " + std::string(nome);
        }
    }

    template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0>
    void delPasso(const char* nome, const std::vector<T>& v) {
        for (std::size_t k = 0; k < v.size(); k++) {
            dopo += "  " + std::string(nome) + " " + std::to_string(k + 1) + ": " + scritto(v[k]) + "\n";
        }
    }

    void delPasso(const char* nome, const Tabella& t) { seCambia(nome, scritto(t), ultima); }
    void delPasso(const char* nome, const Variabili& v) { seCambia(nome, scritto(v), ultimeVariabili); }

    // A line of its own for what is not as the step before had it.
    void seCambia(const char* nome, std::string s, std::string& prima) {
        if (s != prima) {
            dopo += "  " + std::string(nome) + ": " + s + "\n";
            prima = std::move(s);
        }
    }

    static std::string scritto(const Numero& x) { return std::to_string(x.n); }
    static std::string scritto(const Decimale& x) { return x.n; }
    static std::string scritto(const Testo& x) { return parola(x.s); }
    static std::string scritto(bool x) { return x ? "1" : "0"; }

    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static std::string scritto(E x) {
        return nome(x);
    }

    template <class T>
    std::string scritto(const std::vector<T>& v) {
        std::string s = "[";
        for (std::size_t k = 0; k < v.size(); k++) {
            s += (k == 0 ? "" : " ") + scritto(v[k]);
        }
        return s + "]";
    }

    template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0>
    std::string scritto(const T& x) {
        std::string fuori = std::exchange(riga, std::string());
        const bool prima = std::exchange(dentro, true);
        campi(*this, x);
        dentro = prima;
        return "{" + std::exchange(riga, std::move(fuori)) + "}";
    }

    std::string riga;
    std::string dopo;
    std::string ultima;
    std::string ultimeVariabili;
    bool dentro = false;
};

// A run in the .passi form, a step after the other.
inline std::string riassunto(const Corsa& c) {
    Riassunto r;
    std::string s;
    for (const Passo& p : c.passi) {
        s += r.passo(p);
    }
    return s;
}

#endif
