// The live ranking for a projector or a phone: asks for the ranking every few seconds (so it is
// at most that late) and keeps showing the last one while the connection is away.
"use strict";

(function () {
  const REFRESH_MS = 3000;
  const $ = (id) => document.getElementById(id);

  function el(tag, cls, text) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function resultText(value, unit) {
    return value.toFixed(2) + (unit === "%" ? " %" : "");
  }

  function draw(ranking) {
    const fields = ranking.fields.map((f) => {
      const section = el("section", "field");
      if (ranking.fields.length > 1) section.append(el("h2", "", f.name));
      const table = el("table", "ranking");
      const head = el("tr");
      const headings = [["rank", "Pořadí"], ["num", "Č."], ["name", "Jméno"], ["num", ranking.unit === "%" ? "%" : "IMP"]];
      for (const [cls, h] of headings) head.append(el("th", cls, h));
      const thead = el("thead");
      thead.append(head);
      table.append(thead);
      const body = el("tbody");
      for (const r of f.rows) {
        const tr = el("tr");
        tr.append(el("td", "rank", r.rank), el("td", "num", String(r.number)), el("td", "name", r.name),
          el("td", "num", resultText(r.result, ranking.unit)));
        body.append(tr);
      }
      table.append(body);
      section.append(table);
      return section;
    });
    $("live-fields").replaceChildren(...fields);
    $("live-fields").className = fields.length > 1 ? "two" : "";
    $("live-info").textContent = "Kolo " + ranking.session + ", započteno rozdávek: " + ranking.boardsScored +
      " · " + new Date().toLocaleTimeString("cs-CZ");
    $("live-info").className = "status";
  }

  async function refresh() {
    try {
      const response = await fetch("/api/ranking", { cache: "no-store" });
      if (response.ok) draw(await response.json());
    } catch (e) {
      $("live-info").textContent = "Spojení přerušeno, zobrazeno poslední pořadí";
      $("live-info").className = "status warn";
    }
    setTimeout(refresh, REFRESH_MS);
  }
  refresh();
})();
