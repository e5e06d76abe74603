// A shopping list on Lista and Iteratore: items appended at the tail, the
// list walked with a cursor, one item removed where the cursor stands and
// one inserted before it.
#include <schedario/contenitori.h>

#include <iostream>
#include <string>

void stampa(Lista<std::string>& l) {
    for (Iteratore<std::string> it(l); !it.isNull(); it.MoveNext()) {
        std::cout << " " << it.getCurrentValue();
    }
    std::cout << "\n";
}

int main() {
    Lista<std::string> spesa;
    spesa.addInCoda("pane");
    spesa.addInCoda("latte");
    spesa.addInCoda("uova");
    spesa.addInTesta("caffe");
    std::cout << "lista:";
    stampa(spesa);

    // The cursor walks from the head; CancellaCorrente makes the next node
    // current, and InserisciQui puts the new value before the current one.
    Iteratore<std::string> it(spesa);
    while (!it.isNull() && it.getCurrentValue() != "latte") {
        it.MoveNext();
    }
    it.CancellaCorrente();
    it.InserisciQui("burro");
    std::cout << "senza latte, con burro:";
    stampa(spesa);

    std::cout << "prima: " << spesa.valInTesta() << ", ultima: " << spesa.valInCoda() << "\n";
    spesa.svuota();
    std::cout << "svuotata: " << (spesa.getTesta() == NULL ? "vuota" : "piena") << "\n";
    return 0;
}
