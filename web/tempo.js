// A timeline over a run's steps: its buttons, its speed, its slider, and
// the arrow keys.
"use strict";

(function () {
  const { el } = window.disegno;

  // The controls of a timeline over a run's steps, in contenitore, with
  // ids from prefisso: first, back, play or pause, forward, last, the
  // speed, a slider and where it stands. The arrow keys step while the
  // timeline has the focus. vai is told each step chosen.
  function Tempo(contenitore, prefisso, vai) {
    this.indice = 0;
    this.totale = 0;
    this.vai = vai;
    this.contenitore = contenitore;
    this.timer = null;
    const b = (id, testo) => el("button", { type: "button", id: prefisso + id, "aria-label": "" }, testo);
    this.primo = b("primo", "⇤");
    this.indietro = b("indietro", "←");
    this.riproduci = b("riproduci", "▶");
    this.riproduci.setAttribute("aria-pressed", "false");
    this.avanti = b("avanti", "→");
    this.ultimo = b("ultimo", "⇥");
    this.velocita = el("select", { id: prefisso + "velocita" },
      el("option", { value: "1500" }), el("option", { value: "800", selected: "selected" }), el("option", { value: "300" }));
    this.etichettaVelocita = el("label", { for: prefisso + "velocita" });
    this.passo = el("input", { type: "range", id: prefisso + "passo", min: "0", max: "0", value: "0" });
    this.etichettaPasso = el("label", { for: prefisso + "passo", class: "nascosta" });
    this.dove = el("output", { for: prefisso + "passo", id: prefisso + "dove" });
    contenitore.replaceChildren(
      el("div", { class: "pulsanti" }, this.primo, this.indietro, this.riproduci, this.avanti, this.ultimo,
        this.etichettaVelocita, this.velocita),
      el("div", { class: "cursore" }, this.etichettaPasso, this.passo, this.dove));
    this.primo.addEventListener("click", () => this.scegli(0));
    this.indietro.addEventListener("click", () => this.scegli(this.indice - 1));
    this.avanti.addEventListener("click", () => this.scegli(this.indice + 1));
    this.ultimo.addEventListener("click", () => this.scegli(this.totale - 1));
    this.riproduci.addEventListener("click", () => (this.timer ? this.ferma() : this.parti()));
    this.passo.addEventListener("input", () => this.scegli(Number(this.passo.value)));
    // A speed chosen during play takes effect at once: the next step comes
    // after the new interval.
    this.velocita.addEventListener("change", () => {
      if (this.timer) this.avvia();
    });
    contenitore.addEventListener("keydown", (e) => {
      if (e.target === this.passo || e.target === this.velocita) return;
      const verso = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[e.key];
      if (verso !== undefined) {
        e.preventDefault();
        this.scegli(this.indice + verso);
      } else if (e.key === "Home" || e.key === "End") {
        e.preventDefault();
        this.scegli(e.key === "Home" ? 0 : this.totale - 1);
      }
    });
  }

  Tempo.prototype.parole = function (t) {
    for (const [nome, testo] of [["primo", t.primo], ["indietro", t.indietro], ["avanti", t.avanti], ["ultimo", t.ultimo]]) {
      this[nome].setAttribute("aria-label", testo);
      this[nome].title = testo;
    }
    this.t = t;
    this.riproduci.setAttribute("aria-label", this.timer ? t.pausa : t.riproduci);
    this.riproduci.title = this.riproduci.getAttribute("aria-label");
    this.etichettaVelocita.textContent = t.velocita;
    [t.lento, t.normale, t.veloce].forEach((s, k) => { this.velocita.options[k].textContent = s; });
    this.etichettaPasso.textContent = t.scorri;
    this.dove.textContent = t.passoDi(this.indice, this.totale);
  };

  // A run's steps have changed: there are totale of them, and the one
  // shown is indice.
  Tempo.prototype.imposta = function (totale, indice) {
    this.ferma();
    this.totale = totale;
    this.passo.max = String(Math.max(0, totale - 1));
    this.scegli(indice, true);
  };

  // The run has grown to totale steps, the step shown kept as it is.
  Tempo.prototype.allunga = function (totale) {
    this.totale = totale;
    this.passo.max = String(Math.max(0, totale - 1));
    this.avanti.disabled = this.indice >= totale - 1;
    this.ultimo.disabled = this.avanti.disabled;
    this.riproduci.disabled = totale < 2;
    this.passo.disabled = totale < 2;
    if (this.t) this.dove.textContent = this.t.passoDi(this.indice, this.totale);
  };

  Tempo.prototype.scegli = function (i, sempre) {
    const j = Math.max(0, Math.min(this.totale - 1, i));
    if (j === this.indice && !sempre) return;
    this.indice = Math.max(0, j);
    this.passo.value = String(this.indice);
    const inizio = this.indice === 0;
    const fine = this.indice >= this.totale - 1;
    // A button that the step disables gives the focus back to the timeline.
    const fuoco = document.activeElement;
    this.primo.disabled = inizio;
    this.indietro.disabled = inizio;
    this.avanti.disabled = fine;
    this.ultimo.disabled = fine;
    this.riproduci.disabled = this.totale < 2;
    this.passo.disabled = this.totale < 2;
    // It stays where it is: the pointer is there.
    if (fuoco && fuoco.disabled && this.contenitore.contains(fuoco)) this.contenitore.focus({ preventScroll: true });
    if (this.t) this.dove.textContent = this.t.passoDi(this.indice, this.totale);
    this.vai(this.indice);
    if (fine) this.ferma();
  };

  Tempo.prototype.parti = function () {
    if (this.indice >= this.totale - 1) this.scegli(0);
    this.avvia();
    this.riproduci.textContent = "❚❚";
    this.riproduci.setAttribute("aria-pressed", "true");
    if (this.t) this.parole(this.t);
  };

  // The steps go on at the speed chosen.
  Tempo.prototype.avvia = function () {
    clearInterval(this.timer);
    this.timer = setInterval(() => this.scegli(this.indice + 1), Number(this.velocita.value));
  };

  Tempo.prototype.ferma = function () {
    if (!this.timer) return;
    clearInterval(this.timer);
    this.timer = null;
    this.riproduci.textContent = "▶";
    this.riproduci.setAttribute("aria-pressed", "false");
    if (this.t) this.parole(this.t);
  };

  window.Tempo = Tempo;
})();
