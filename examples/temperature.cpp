// Temperatures by year on Vettore, whose indices run over a range of one's
// choice, here the years 2019 to 2024.
#include <schedario/contenitori.h>

#include <iostream>

int main() {
    Vettore<double> media(2019, 2024);
    const double misure[] = {14.1, 14.3, 13.9, 14.8, 15.0, 15.2};
    for (int anno = media.imin(); anno <= media.imax(); anno++) {
        media[anno] = misure[anno - media.imin()];
    }

    // A copy is deep: changing it leaves the original as it was.
    Vettore<double> corretta(media);
    corretta[2021] = 14.0;

    std::cout << media.n() << " anni, dal " << media.imin() << " al " << media.imax() << "\n";
    for (int anno = media.imin(); anno <= media.imax(); anno++) {
        std::cout << anno << ": " << media[anno] << " (corretta " << corretta[anno] << ")\n";
    }
    return 0;
}
