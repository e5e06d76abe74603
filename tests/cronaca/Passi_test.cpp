// The steps' schema, against what depends on it: docs/passi.md, which
// documents every field that Schema.h lists, and the luogo that Righe.h
// adds to each step; the prompts of the input operator and the order of
// its reads, from which the story works out where each field's bytes
// begin and end; and text as UTF-8, as every writer shows it.
#include "Dipendente.h"

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Caso.h"
#include "TabellaHash.h"
#include "Dialogo.h"
#include "cronaca/Cronaca.h"
#include "cronaca/Schema.h"
#include "cronaca/Righe.h"

namespace {

template <class T>
struct Elenco : std::false_type {};
template <class T>
struct Elenco<std::vector<T>> : std::true_type {};

// A field's form, as docs/passi.md names it.
template <class T>
std::string forma() {
    if constexpr (std::is_same_v<T, Numero>) {
        return "number";
    } else if constexpr (std::is_same_v<T, Decimale>) {
        return "decimal";
    } else if constexpr (std::is_same_v<T, Testo>) {
        return "text";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (std::is_enum_v<T>) {
        return Voci<T>::forma;
    } else if constexpr (Elenco<T>::value) {
        return "array of " + forma<typename T::value_type>();
    } else {
        return T::forma;
    }
}

// The writer of Schema.h that names each field of a section and its form.
struct Nomi {
    std::string sezione;
    std::vector<std::string>* righe;

    template <class T>
    void operator()(const char* nome, const T& /*x*/) {
        righe->push_back(sezione + " " + nome + " " + forma<T>());
    }
};

template <class T>
void sezione(std::vector<std::string>& righe, const std::string& nome, const T& x) {
    Nomi n{nome, &righe};
    campi(n, x);
}

template <class E>
void voci(std::vector<std::string>& righe) {
    for (const char* v : Voci<E>::nomi) {
        righe.push_back(std::string(Voci<E>::forma) + " " + v);
    }
}

template <std::size_t... I>
void tipi(std::vector<std::string>& righe, std::index_sequence<I...> /*i*/) {
    (sezione(righe, std::variant_alternative_t<I, Evento>::tipo, std::variant_alternative_t<I, Evento>{}), ...);
}

// What the schema declares, a line each: "SECTION FIELD FORM" for a field
// of a step, a kind or a struct, "ENUMERATION NAME" for a name.
std::vector<std::string> dichiarati() {
    std::vector<std::string> r;
    // A step's own fields, around an event of none.
    sezione(r, Passo::forma, Passo{0, 0, Svuotata{}, std::make_shared<const Tabella>(), {}});
    sezione(r, "luogo", Luogo{"", "", ""});
    tipi(r, std::make_index_sequence<std::variant_size_v<Evento>>());
    sezione(r, Scheda::forma, Scheda{});
    sezione(r, Tabella::forma, Tabella{});
    sezione(r, Cella::forma, Cella{});
    sezione(r, Addendo::forma, Addendo{});
    sezione(r, Variabili::forma, Variabili{});
    sezione(r, Cursore::forma, Cursore{});
    voci<Campo>(r);
    voci<Esito>(r);
    voci<Causa>(r);
    voci<Perche>(r);
    voci<Funzione>(r);
    voci<Metodo>(r);
    voci<Incontro>(r);
    return r;
}

std::string senzaApici(const std::string& s) {
    std::string t;
    for (const char c : s) {
        if (c != '`') {
            t += c;
        }
    }
    return t == "\"\"" ? "" : t;
}

// What docs/passi.md documents, in the same lines: under each heading
// "## NAME", each row of its table, by its first cell, and by its second
// when the table's second column is the form.
std::vector<std::string> documentati() {
    std::ifstream f(SCHEDARIO_DOCUMENTO);
    std::vector<std::string> r;
    std::string riga;
    std::string sezione;
    bool conForma = false;
    bool intestazione = false;
    while (std::getline(f, riga)) {
        if (riga.rfind("## ", 0) == 0) {
            sezione = senzaApici(riga.substr(3));
            intestazione = true;
        } else if (riga.rfind("| ", 0) == 0 && !sezione.empty()) {
            std::vector<std::string> celle;
            std::size_t k = 2;
            for (std::size_t fine = riga.find(" | ", k); fine != std::string::npos; fine = riga.find(" | ", k)) {
                celle.push_back(riga.substr(k, fine - k));
                k = fine + 3;
            }
            if (intestazione) {
                conForma = celle.size() > 1 && celle[1] == "form";
                intestazione = false;
            } else {
                r.push_back(sezione + " " + senzaApici(celle.at(0)) + (conForma ? " " + celle.at(1) : ""));
            }
        } else if (riga.rfind("|---", 0) == 0) {
            continue;
        }
    }
    return r;
}

// Every field, in the order the steps show it, and every name of an
// enumeration, documented; and nothing documented that is not declared.
TEST(Schema, DocsPassiMdDocumentaOgniCampo) {
    const std::vector<std::string> doc = documentati();
    const std::vector<std::string> cpp = dichiarati();
    for (std::size_t k = 0; k < doc.size() || k < cpp.size(); k++) {
        const std::string d = k < doc.size() ? doc[k] : "(nothing)";
        const std::string c = k < cpp.size() ? cpp[k] : "(nothing)";
        ASSERT_EQ(d, c) << "entry " << k + 1 << ": docs/passi.md against Schema.h";
    }
}

struct Prompt : Caso {
    Campo campo;
    const char* prompt;
    const char* valore;
};

class LetturaDelRecord : public ::testing::TestWithParam<Prompt> {};

// The story takes each write of the input operator for the mark between
// two reads, and the n-th read of a record for the n-th Campo: each field,
// read in its turn, comes right after its own prompt, and holds the n-th
// word of the line.
TEST_P(LetturaDelRecord, OgniCampoSegueIlSuoPrompt) {
    const Corsa c = racconta("7 Rossi 41 950\nRossi\n", false);
    const auto n = static_cast<std::size_t>(GetParam().campo);
    std::vector<const Passo*> letture;
    for (const Passo& p : c.passi) {
        const auto* l = std::get_if<Lettura>(&p.evento);
        if (l != nullptr && l->scheda == 1) {
            letture.push_back(&p);
        }
    }
    ASSERT_EQ(letture.size(), 4u);
    const Passo& p = *letture[n];
    const Lettura& l = std::get<Lettura>(p.evento);
    EXPECT_EQ(l.campo, GetParam().campo);
    EXPECT_EQ(l.valore, GetParam().valore);
    const std::string prima = c.uscita.substr(0, p.uscita);
    const std::string prompt = GetParam().prompt;
    ASSERT_GE(prima.size(), prompt.size());
    EXPECT_EQ(prima.substr(prima.size() - prompt.size()), prompt);
}

INSTANTIATE_TEST_SUITE_P(Campi, LetturaDelRecord,
                         ::testing::Values(Prompt{{"codice"}, Campo::codice, "\ncodice? ", "7"},
                                           Prompt{{"nome"}, Campo::nome, "nome? ", "Rossi"},
                                           Prompt{{"eta"}, Campo::eta, "eta? ", "41"},
                                           Prompt{{"salario"}, Campo::salario, "salario? ", "950"}),
                         NomeDelCaso());

struct Byte : Caso {
    std::string byte;
    std::string testo;
};

class ComeUtf8 : public ::testing::TestWithParam<Byte> {};

// Text goes as UTF-8: what is well formed as it is, and each maximal part
// of what is not as one U+FFFD, as a browser's TextDecoder shows it.
TEST_P(ComeUtf8, OgniParteMalformataDiventaUnaSostituzione) {
    EXPECT_EQ(comeUtf8(GetParam().byte), GetParam().testo);
}

// n replacement characters, U+FFFD in UTF-8.
std::string fffd(int n) {
    std::string s;
    for (int k = 0; k < n; k++) {
        s += "\xEF\xBF\xBD";
    }
    return s;
}

INSTANTIATE_TEST_SUITE_P(Casi, ComeUtf8,
                         ::testing::Values(Byte{{"ascii"}, "Rossi", "Rossi"},
                                           Byte{{"ben_formato"}, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                                           Byte{{"continuazione_sola"}, "a\x80" "b", "a" + fffd(1) + "b"},
                                           Byte{{"troncato"}, "\xE2\x82", fffd(1)},
                                           Byte{{"troncato_prima_di_un_altro"}, "\xF0\x9F\x98" "a", fffd(1) + "a"},
                                           Byte{{"troppo_lungo"}, "\xC0\xAF", fffd(2)},
                                           Byte{{"troppo_lungo_a_tre"}, "\xE0\x80\xAF", fffd(3)},
                                           Byte{{"surrogato"}, "\xED\xA0\x80", fffd(3)},
                                           Byte{{"oltre_10FFFF"}, "\xF4\x90\x80\x80", fffd(4)},
                                           Byte{{"mai_in_utf8"}, "\xFF\xFE", fffd(2)},
                                           Byte{{"ultimo_valido"}, "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                                           // 0xEF leads three bytes: U+FF01, the byte-order mark, U+FFFD.
                                           Byte{{"lead_EF"}, "\xEF\xBC\x81", "\xEF\xBC\x81"},
                                           Byte{{"segno_d_ordine"}, "\xEF\xBB\xBF" "a", "\xEF\xBB\xBF" "a"},
                                           Byte{{"EF_solo"}, "\xEF", fffd(1)},
                                           Byte{{"EF_BB_troncato"}, "\xEF\xBB", fffd(1)}),
                         NomeDelCaso());

// A name whose text cannot tell its bytes apart is shown with them in
// hexadecimal: 0xEF and 0xEF 0xBB are both one U+FFFD, and a U+FFFD of a
// name's own looks the same; a name of well-formed UTF-8 has none.
TEST(Scheda, UnNomeCheIlTestoNonDistingueHaISuoiByte) {
    const struct {
        const char* nome;
        const char* esadecimale;
    } casi[] = {{"\xEF", "EF"}, {"\xEF\xBB", "EF BB"}, {"\xEF\xBF\xBD", "EF BF BD"}, {"a\x80", "61 80"}, {"Rossi", ""}, {"\xC3\xA9", ""}, {"", ""}};
    for (const auto& c : casi) {
        Dipendente d;
        d.nome = c.nome;
        EXPECT_EQ(mostrata(d).esadecimale, c.esadecimale) << c.esadecimale;
    }
}

// Each name gives back its value, and a name that is none, however near,
// leaves the value as it was.
TEST(Voci, OgniNomeRidaIlSuoValore) {
    for (const Metodo m : {Metodo::catene, Metodo::lineare, Metodo::quadratica, Metodo::doppia}) {
        Metodo letto = m == Metodo::catene ? Metodo::doppia : Metodo::catene;
        EXPECT_TRUE(perNome(nome(m), letto)) << nome(m);
        EXPECT_EQ(letto, m);
    }
    for (const std::string altro : {"", "Lineare", "lineare ", "doppi"}) {
        Metodo letto = Metodo::quadratica;
        EXPECT_FALSE(perNome(altro, letto)) << altro;
        EXPECT_EQ(letto, Metodo::quadratica);
    }
}

}  // namespace
