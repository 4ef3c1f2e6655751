#!/usr/bin/env python3
"""Writes the tea book's texts, assets/Text/<code>/TeaBook.json, for every language.

  python3 tools/teabook/teabook_text.py

Each tea: (title, left page: what the tea is, right page: the recipe). A tea already written in
a file (for example by the chapter that grants it) is kept as it is; the tables fill the rest.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Text")
IDS = ["basics_a", "honey", "ginger", "lemon_verbena", "lemon_balm", "rooibos", "chamomile", "mint",
       "rosehip", "jasmine", "hibiscus", "cookies", "dream_tea"]

TEXT = {
"sch": [
 ("清晨红茶", "最简单的茶，也是一切的开始。奶奶说：先学会这一杯。", "水烧到刚刚冒泡。\n放一小勺红茶叶。\n等三分钟，倒出来，慢慢喝。"),
 ("蜂蜜暖茶", "甜甜的，像被毯子裹住。嗓子痒的时候最好。", "泡一杯淡淡的红茶。\n稍微放凉一点。\n加一勺蜂蜜，轻轻搅匀。"),
 ("姜丝茶", "辣辣的，暖到脚趾头。下雪天的好朋友。", "切三片新鲜的姜。\n和水一起煮五分钟。\n加一点蜂蜜就不那么辣了。"),
 ("柠檬马鞭草茶", "闻起来像夏天的柠檬，其实是一片小叶子。", "摘五六片马鞭草叶。\n用热水冲开。\n盖上盖子，等四分钟。"),
 ("香蜂草茶", "让人安静下来的茶。心里乱乱的时候喝一杯。", "取一把香蜂草叶。\n热水不要太烫。\n泡五分钟，香味就出来了。"),
 ("南非红灌木茶", "红红的颜色，没有一点苦味，晚上喝也能睡好。", "一勺红灌木茶。\n用滚开的水冲。\n泡得越久越甜，可以加牛奶。"),
 ("洋甘菊茶", "小小的白花，像一朵朵小太阳。睡前喝最好。", "放一勺干洋甘菊花。\n热水冲下去。\n等五分钟，花会慢慢张开。"),
 ("薄荷茶", "凉凉的，一口下去就醒了。", "摘一小把新鲜薄荷。\n用手轻轻揉一揉。\n热水冲开，冷了也好喝。"),
 ("玫瑰果茶", "酸酸的小红果，满满都是力气。", "两勺干玫瑰果。\n小火煮十分钟。\n滤掉果子，加一点糖。"),
 ("茉莉花茶", "绿茶和茉莉花住在一起，香得像花园。", "水不要太烫。\n放一小撮茉莉花茶。\n泡两分钟就好，别泡太久。"),
 ("洛神花茶", "像宝石一样红，酸得让人眯起眼睛。", "一小把洛神花。\n热水冲开，泡五分钟。\n加冰块和蜂蜜，就是夏天。"),
 ("饼干奶茶", "一杯茶配一块饼干，这是大家的约定。", "泡一杯浓浓的红茶。\n倒进热牛奶。\n旁边放一块刚烤好的饼干。"),
 ("梦之茶", "这杯茶只在梦里见过。它的颜色会变，味道像星星。", "一片会发光的叶子。\n一滴月亮上的露水。\n闭上眼睛，慢慢搅三圈。"),
],
"en": [
 ("Morning Black Tea", "The simplest tea, and where everything begins. Grandma says: learn this cup first.", "Heat the water until it just bubbles.\nAdd a small spoon of black tea.\nWait three minutes, pour, and sip slowly."),
 ("Honey Tea", "Sweet and warm, like being wrapped in a blanket. Best for a tickly throat.", "Brew a light black tea.\nLet it cool a little.\nStir in a spoon of honey."),
 ("Ginger Tea", "Spicy and warm right down to your toes. A friend on snowy days.", "Cut three slices of fresh ginger.\nSimmer them in water for five minutes.\nA little honey makes it gentler."),
 ("Lemon Verbena Tea", "It smells like summer lemons, but it is only a little leaf.", "Pick five or six verbena leaves.\nPour hot water over them.\nCover and wait four minutes."),
 ("Lemon Balm Tea", "A tea that makes you calm. Drink a cup when your head is busy.", "Take a handful of lemon balm.\nUse water that is hot, not boiling.\nSteep five minutes until it smells sweet."),
 ("Rooibos", "A red tea with no bitterness at all. You can drink it at night and still sleep well.", "One spoon of rooibos.\nPour on boiling water.\nThe longer it steeps, the sweeter. Milk is nice too."),
 ("Chamomile Tea", "Tiny white flowers like little suns. Best just before bed.", "One spoon of dried chamomile.\nPour on hot water.\nWait five minutes while the flowers open."),
 ("Mint Tea", "Cool and fresh. One sip and you are wide awake.", "Pick a small handful of fresh mint.\nRub it gently in your hands.\nPour on hot water. It is good cold too."),
 ("Rosehip Tea", "Sour little red fruits, full of strength.", "Two spoons of dried rosehips.\nSimmer gently for ten minutes.\nStrain, and add a little sugar."),
 ("Jasmine Tea", "Green tea that lives with jasmine flowers. It smells like a garden.", "Use water that is not too hot.\nAdd a pinch of jasmine tea.\nTwo minutes is enough. Do not steep too long."),
 ("Hibiscus Tea", "Red like a jewel, and sour enough to make you squint.", "A small handful of hibiscus.\nSteep in hot water for five minutes.\nAdd ice and honey for a summer drink."),
 ("Cookie Milk Tea", "A cup of tea with a cookie beside it: that is a promise between friends.", "Brew a strong black tea.\nPour in warm milk.\nPut a fresh cookie beside the cup."),
 ("Dream Tea", "A tea seen only in dreams. Its colour changes and it tastes like stars.", "One glowing leaf.\nOne drop of dew from the moon.\nClose your eyes and stir three times."),
],
"jp": [
 ("あさの こうちゃ", "いちばん かんたんな おちゃ。ぜんぶ ここから はじまる。", "おゆを わかす。\nちゃばを ひとさじ いれる。\nさんぷん まって、ゆっくり のむ。"),
 ("はちみつ ちゃ", "あまくて あたたかい。のどが いたい ときに。", "うすい こうちゃを いれる。\nすこし さます。\nはちみつを ひとさじ まぜる。"),
 ("しょうが ちゃ", "ぴりっと からくて、からだが ぽかぽか。", "しょうがを さんまい きる。\nごふん にる。\nはちみつを すこし いれる。"),
 ("レモンバーベナ ちゃ", "なつの レモンの かおり。でも ちいさな はっぱ。", "はっぱを ごまい つむ。\nおゆを そそぐ。\nふたを して よんぷん まつ。"),
 ("レモンバーム ちゃ", "こころが おちつく おちゃ。", "はっぱを ひとつかみ。\nあつすぎない おゆで。\nごふん まつ。"),
 ("ルイボス ちゃ", "あかい いろで、にがくない。よるでも だいじょうぶ。", "ひとさじ いれる。\nわいた おゆを そそぐ。\nミルクも あう。"),
 ("カモミール ちゃ", "ちいさな しろい はな。ねる まえに。", "はなを ひとさじ。\nおゆを そそぐ。\nはなが ひらくまで ごふん。"),
 ("ミント ちゃ", "すーっと つめたい。ひとくちで めが さめる。", "ミントを ひとつかみ。\nてで かるく もむ。\nおゆを そそぐ。"),
 ("ローズヒップ ちゃ", "すっぱい あかい み。げんきが でる。", "みを ふたさじ。\nじゅっぷん にる。\nさとうを すこし。"),
 ("ジャスミン ちゃ", "はなの かおりの みどりの おちゃ。", "おゆは あつすぎない。\nちゃばを すこし。\nにふんで できあがり。"),
 ("ハイビスカス ちゃ", "ほうせきみたいに あかい。とても すっぱい。", "はなを ひとつかみ。\nごふん まつ。\nこおりと はちみつで なつの のみもの。"),
 ("クッキー ミルクティー", "おちゃと クッキー。ともだちの やくそく。", "こい こうちゃを いれる。\nあたたかい ミルクを いれる。\nクッキーを そえる。"),
 ("ゆめの おちゃ", "ゆめの なかだけの おちゃ。ほしの あじが する。", "ひかる はっぱ いちまい。\nつきの しずく ひとつぶ。\nめを とじて さんかい まぜる。"),
],
"es": [
 ("Té negro de la mañana", "El té más sencillo, donde todo empieza. La abuela dice: aprende esta taza primero.", "Calienta el agua hasta que burbujee.\nPon una cucharadita de té negro.\nEspera tres minutos y bebe despacio."),
 ("Té con miel", "Dulce y cálido, como una manta. Ideal para la garganta.", "Prepara un té negro suave.\nDéjalo enfriar un poco.\nAñade una cucharada de miel."),
 ("Té de jengibre", "Picante y cálido hasta los pies. Un amigo en los días de nieve.", "Corta tres rodajas de jengibre.\nHiérvelas cinco minutos.\nUn poco de miel lo suaviza."),
 ("Té de hierbaluisa", "Huele a limón de verano, pero es solo una hojita.", "Toma cinco o seis hojas.\nEcha agua caliente.\nTapa y espera cuatro minutos."),
 ("Té de melisa", "Un té que calma. Tómalo cuando tengas la cabeza llena.", "Un puñado de melisa.\nAgua caliente, sin hervir.\nCinco minutos de reposo."),
 ("Rooibos", "Un té rojo sin nada de amargor. Se puede tomar de noche.", "Una cucharada de rooibos.\nAgua hirviendo.\nCuanto más repose, más dulce. Va bien con leche."),
 ("Té de manzanilla", "Florecitas blancas como pequeños soles. Perfecto antes de dormir.", "Una cucharada de manzanilla.\nAgua caliente.\nEspera cinco minutos."),
 ("Té de menta", "Fresco. Un sorbo y estás despierto.", "Un puñado de menta fresca.\nFrótala con las manos.\nEcha agua caliente. Frío también está rico."),
 ("Té de rosa mosqueta", "Frutitas rojas y ácidas, llenas de fuerza.", "Dos cucharadas de rosa mosqueta.\nHierve diez minutos a fuego lento.\nCuela y añade un poco de azúcar."),
 ("Té de jazmín", "Té verde que vive con flores de jazmín. Huele a jardín.", "Agua no muy caliente.\nUna pizca de té de jazmín.\nDos minutos bastan."),
 ("Té de hibisco", "Rojo como una joya y muy ácido.", "Un puñado de hibisco.\nCinco minutos en agua caliente.\nCon hielo y miel, es verano."),
 ("Té con leche y galletas", "Una taza de té con una galleta: una promesa entre amigos.", "Prepara un té negro fuerte.\nAñade leche caliente.\nPon una galleta al lado."),
 ("Té de los sueños", "Un té que solo se ve en sueños. Cambia de color y sabe a estrellas.", "Una hoja que brilla.\nUna gota de rocío de la luna.\nCierra los ojos y remueve tres veces."),
],
"bpor": [
 ("Chá preto da manhã", "O chá mais simples, onde tudo começa. A vovó diz: aprenda esta xícara primeiro.", "Aqueça a água até borbulhar.\nColoque uma colherzinha de chá preto.\nEspere três minutos e beba devagar."),
 ("Chá com mel", "Doce e quentinho, como um cobertor. Bom para a garganta.", "Faça um chá preto fraco.\nDeixe esfriar um pouco.\nMisture uma colher de mel."),
 ("Chá de gengibre", "Picante e quente até os pés. Amigo dos dias de neve.", "Corte três fatias de gengibre.\nFerva por cinco minutos.\nUm pouco de mel deixa mais suave."),
 ("Chá de lúcia-lima", "Tem cheiro de limão de verão, mas é só uma folhinha.", "Pegue cinco ou seis folhas.\nDespeje água quente.\nTampe e espere quatro minutos."),
 ("Chá de erva-cidreira", "Um chá que acalma. Beba quando a cabeça estiver cheia.", "Um punhado de erva-cidreira.\nÁgua quente, sem ferver.\nEspere cinco minutos."),
 ("Rooibos", "Um chá vermelho sem amargor. Dá para beber à noite.", "Uma colher de rooibos.\nÁgua fervendo.\nQuanto mais tempo, mais doce. Fica bom com leite."),
 ("Chá de camomila", "Florzinhas brancas como pequenos sóis. Ótimo antes de dormir.", "Uma colher de camomila.\nÁgua quente.\nEspere cinco minutos."),
 ("Chá de hortelã", "Fresquinho. Um gole e você acorda.", "Um punhado de hortelã fresca.\nAmasse com as mãos.\nDespeje água quente. Gelado também é bom."),
 ("Chá de rosa-mosqueta", "Frutinhas vermelhas e azedas, cheias de força.", "Duas colheres de rosa-mosqueta.\nFerva em fogo baixo por dez minutos.\nCoe e adoce um pouco."),
 ("Chá de jasmim", "Chá verde que mora com flores de jasmim. Cheira a jardim.", "Água não muito quente.\nUma pitada de chá de jasmim.\nDois minutos bastam."),
 ("Chá de hibisco", "Vermelho como uma joia e bem azedo.", "Um punhado de hibisco.\nCinco minutos em água quente.\nCom gelo e mel, vira verão."),
 ("Chá com leite e biscoitos", "Uma xícara de chá com um biscoito: uma promessa entre amigos.", "Faça um chá preto forte.\nJunte leite quente.\nColoque um biscoito ao lado."),
 ("Chá dos sonhos", "Um chá que só se vê em sonhos. Muda de cor e tem gosto de estrelas.", "Uma folha que brilha.\nUma gota de orvalho da lua.\nFeche os olhos e mexa três vezes."),
],
"fr": [
 ("Thé noir du matin", "Le thé le plus simple, là où tout commence. Mamie dit : apprends d'abord cette tasse.", "Chauffe l'eau jusqu'aux premières bulles.\nAjoute une petite cuillère de thé noir.\nAttends trois minutes et bois doucement."),
 ("Thé au miel", "Doux et chaud, comme une couverture. Parfait pour la gorge.", "Prépare un thé noir léger.\nLaisse-le tiédir un peu.\nAjoute une cuillère de miel."),
 ("Thé au gingembre", "Piquant et chaud jusqu'aux orteils. Un ami des jours de neige.", "Coupe trois tranches de gingembre.\nFais-les bouillir cinq minutes.\nUn peu de miel l'adoucit."),
 ("Tisane de verveine", "Elle sent le citron d'été, mais ce n'est qu'une petite feuille.", "Prends cinq ou six feuilles.\nVerse de l'eau chaude.\nCouvre et attends quatre minutes."),
 ("Tisane de mélisse", "Une tisane qui calme. À boire quand la tête est pleine.", "Une poignée de mélisse.\nDe l'eau chaude, pas bouillante.\nCinq minutes d'infusion."),
 ("Rooibos", "Un thé rouge sans aucune amertume. On peut le boire le soir.", "Une cuillère de rooibos.\nDe l'eau bouillante.\nPlus il infuse, plus il est doux. Bon avec du lait."),
 ("Tisane de camomille", "De petites fleurs blanches comme des soleils. Idéale avant de dormir.", "Une cuillère de camomille.\nDe l'eau chaude.\nAttends cinq minutes."),
 ("Thé à la menthe", "Frais. Une gorgée et tu es réveillé.", "Une poignée de menthe fraîche.\nFroisse-la dans tes mains.\nVerse de l'eau chaude. Froid, c'est bon aussi."),
 ("Tisane d'églantier", "De petits fruits rouges et acides, pleins de force.", "Deux cuillères de baies d'églantier.\nFais mijoter dix minutes.\nFiltre et sucre un peu."),
 ("Thé au jasmin", "Du thé vert qui vit avec des fleurs de jasmin. Il sent le jardin.", "De l'eau pas trop chaude.\nUne pincée de thé au jasmin.\nDeux minutes suffisent."),
 ("Tisane d'hibiscus", "Rouge comme un bijou, et très acide.", "Une poignée d'hibiscus.\nCinq minutes dans l'eau chaude.\nAvec des glaçons et du miel, c'est l'été."),
 ("Thé au lait et biscuits", "Une tasse de thé et un biscuit : une promesse entre amis.", "Prépare un thé noir fort.\nAjoute du lait chaud.\nPose un biscuit à côté."),
 ("Thé des rêves", "Un thé qu'on ne voit qu'en rêve. Il change de couleur et a le goût des étoiles.", "Une feuille qui brille.\nUne goutte de rosée de lune.\nFerme les yeux et remue trois fois."),
],
"ger": [
 ("Morgentee", "Der einfachste Tee, mit ihm fängt alles an. Oma sagt: Lerne zuerst diese Tasse.", "Wasser erhitzen, bis es blubbert.\nEinen kleinen Löffel Schwarztee hinein.\nDrei Minuten warten und langsam trinken."),
 ("Honigtee", "Süß und warm wie eine Decke. Gut für einen kratzigen Hals.", "Einen milden Schwarztee kochen.\nEtwas abkühlen lassen.\nEinen Löffel Honig einrühren."),
 ("Ingwertee", "Scharf und warm bis in die Zehen. Ein Freund an Schneetagen.", "Drei Scheiben Ingwer schneiden.\nFünf Minuten kochen.\nEtwas Honig macht ihn milder."),
 ("Zitronenverbene", "Sie riecht nach Sommerzitronen, ist aber nur ein kleines Blatt.", "Fünf oder sechs Blätter pflücken.\nHeißes Wasser darübergießen.\nZudecken und vier Minuten warten."),
 ("Melissentee", "Ein Tee, der ruhig macht. Trink ihn, wenn der Kopf voll ist.", "Eine Handvoll Melisse.\nHeißes, nicht kochendes Wasser.\nFünf Minuten ziehen lassen."),
 ("Rooibos", "Ein roter Tee ganz ohne Bitterkeit. Man kann ihn abends trinken.", "Ein Löffel Rooibos.\nKochendes Wasser darauf.\nJe länger er zieht, desto süßer. Mit Milch fein."),
 ("Kamillentee", "Kleine weiße Blüten wie kleine Sonnen. Am besten vor dem Schlafen.", "Ein Löffel Kamille.\nHeißes Wasser darauf.\nFünf Minuten warten."),
 ("Pfefferminztee", "Kühl und frisch. Ein Schluck und du bist wach.", "Eine Handvoll frische Minze.\nSanft zwischen den Händen reiben.\nHeißes Wasser darauf. Kalt auch lecker."),
 ("Hagebuttentee", "Saure kleine rote Früchte voller Kraft.", "Zwei Löffel Hagebutten.\nZehn Minuten leise köcheln.\nAbsieben und etwas Zucker dazu."),
 ("Jasmintee", "Grüner Tee, der mit Jasminblüten wohnt. Er duftet wie ein Garten.", "Wasser nicht zu heiß.\nEine Prise Jasmintee.\nZwei Minuten reichen."),
 ("Hibiskustee", "Rot wie ein Edelstein und ganz schön sauer.", "Eine Handvoll Hibiskus.\nFünf Minuten in heißem Wasser.\nMit Eis und Honig wird es Sommer."),
 ("Milchtee mit Keksen", "Eine Tasse Tee mit einem Keks: ein Versprechen unter Freunden.", "Einen starken Schwarztee kochen.\nWarme Milch dazugießen.\nEinen Keks danebenlegen."),
 ("Traumtee", "Ein Tee, den man nur im Traum sieht. Er wechselt die Farbe und schmeckt nach Sternen.", "Ein leuchtendes Blatt.\nEin Tropfen Mondtau.\nAugen zu und dreimal umrühren."),
],
"rus": [
 ("Утренний чёрный чай", "Самый простой чай, с него всё начинается. Бабушка говорит: сначала научись этой чашке.", "Нагрей воду до первых пузырьков.\nПоложи ложечку чёрного чая.\nПодожди три минуты и пей не спеша."),
 ("Чай с мёдом", "Сладкий и тёплый, как одеяло. Хорош, когда першит в горле.", "Завари некрепкий чёрный чай.\nДай ему немного остыть.\nРазмешай ложку мёда."),
 ("Имбирный чай", "Острый и тёплый до самых пяток. Друг в снежные дни.", "Нарежь три ломтика имбиря.\nВари пять минут.\nНемного мёда сделает его мягче."),
 ("Чай с вербеной", "Пахнет летним лимоном, а ведь это просто листик.", "Сорви пять-шесть листиков.\nЗалей горячей водой.\nНакрой и подожди четыре минуты."),
 ("Чай с мелиссой", "Чай, который успокаивает. Пей, когда в голове шумно.", "Горсть мелиссы.\nГорячая, но не кипящая вода.\nНастаивай пять минут."),
 ("Ройбуш", "Красный чай совсем без горечи. Его можно пить вечером.", "Ложка ройбуша.\nЗалей кипятком.\nЧем дольше, тем слаще. С молоком тоже вкусно."),
 ("Ромашковый чай", "Маленькие белые цветы, как солнышки. Лучше всего перед сном.", "Ложка сухой ромашки.\nЗалей горячей водой.\nПодожди пять минут."),
 ("Мятный чай", "Прохладный и свежий. Один глоток — и ты проснулся.", "Горсть свежей мяты.\nСлегка помни её в руках.\nЗалей горячей водой. Холодным тоже хорош."),
 ("Чай из шиповника", "Кислые красные ягодки, полные силы.", "Две ложки шиповника.\nВари на малом огне десять минут.\nПроцеди и добавь немного сахара."),
 ("Жасминовый чай", "Зелёный чай, который живёт с цветами жасмина. Пахнет садом.", "Вода не слишком горячая.\nЩепотка жасминового чая.\nДвух минут достаточно."),
 ("Чай из гибискуса", "Красный, как драгоценный камень, и очень кислый.", "Горсть гибискуса.\nПять минут в горячей воде.\nСо льдом и мёдом — это лето."),
 ("Чай с молоком и печеньем", "Чашка чая и печенье: обещание между друзьями.", "Завари крепкий чёрный чай.\nДолей тёплого молока.\nПоложи рядом печенье."),
 ("Чай снов", "Чай, который видят только во сне. Он меняет цвет и на вкус как звёзды.", "Один светящийся листик.\nОдна капля лунной росы.\nЗакрой глаза и помешай три раза."),
],
}


def main():
    for code, rows in TEXT.items():
        assert len(rows) == len(IDS), code
        folder = os.path.join(ROOT, code)
        os.makedirs(folder, exist_ok=True)
        existing = {}
        path = os.path.join(folder, "TeaBook.json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                existing = {e["id"]: e for e in json.load(f).get("Entries", [])}
        entries = [existing.get(i, {"id": i, "title": t, "leftText": l, "rightText": r})
                   for i, (t, l, r) in zip(IDS, rows)]
        with open(os.path.join(folder, "TeaBook.json"), "w", encoding="utf-8") as f:
            json.dump({"Entries": entries}, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
